#pragma once

#include "engine/scene/Object.h"
#include "game/core/GameMode.h"

namespace content {

/// A portal into another mode under a sign that names it, 11 wide and 17 high, facing `yaw`. It is named "ModeGate",
/// and has no solid part. Keep it off the ways that players walk.
engine::Object& AddModeGate(engine::Vec3 position, float yaw, game::GameMode destination);

}  // namespace content
