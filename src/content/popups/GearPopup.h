#pragma once

namespace content {

/// The gear list and its row.
void RegisterGearPopup();

}  // namespace content
