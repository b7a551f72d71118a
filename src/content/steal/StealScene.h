#pragma once

namespace content {

/// The main mode's scene, "DontWakeBrainrot".
void RegisterStealScene();

}  // namespace content
