#pragma once

#include "engine/core/Math.h"

namespace game {
class EscapeTsunamiForBrainrotsManager;
}

namespace content::escape {

void RegisterSpeedPopup();
/// The seller at his booth, which faces along `yaw`, and the speed on the screen.
void AddSpeedShop(game::EscapeTsunamiForBrainrotsManager& manager, engine::Vec3 position, float yaw);

}  // namespace content::escape
