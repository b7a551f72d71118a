#pragma once

namespace content {

void RegisterSettingPopup();

}  // namespace content
