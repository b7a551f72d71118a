#pragma once

namespace content {

/// The first scene: the managers that last for the whole run, and the loading screen.
void RegisterLoadingScene();

}  // namespace content
