#pragma once

namespace content {

void RegisterHomeScene();

}  // namespace content
