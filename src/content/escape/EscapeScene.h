#pragma once

namespace content {

/// The escape mode's scene, with its waves and its speed popup.
void RegisterEscapeScene();

}  // namespace content
