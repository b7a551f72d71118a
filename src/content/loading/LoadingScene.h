#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Fwd.h"

namespace content {

/// The first scene: the managers that last for the whole run, and the loading screen.
void RegisterLoadingScene();

/// An empty bar and its caption at the bottom of `screen`. Gives the image to fill.
engine::ui::Image& AddLoadingBar(engine::Object& screen);

}  // namespace content
