#pragma once

#include "content/kit/Basics.h"

namespace content {

/// The game's name in bobbing letters, about 1150x450 at scale 1, its middle at `offset` from the anchor.
void AddLogo(kit::Parent parent, engine::Vec2 anchor, engine::Vec2 offset, float scale);

}  // namespace content
