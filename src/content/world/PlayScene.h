#pragma once

#include "game/modes/ModeManager.h"

namespace engine {
class Scenery;
}

namespace game {
class GameController;
}

// What the scenes are put together from, besides their maps.
namespace content {

using namespace engine;

/// The game controller alone, as the home scene has it. `music` is the key of a tune.
game::GameController& AddGameController(const std::string& music);

/// All that every mode's scene has: the game controller, the camera, the controls, the button bar and the guide line.
/// The player starts at `start`, facing -z.
void AddPlayRig(game::ModeManager& manager, Vec3 start, const std::string& music);

/// How thickly frost covers bare ground, and a scenery with things on it that must still be told apart.
inline constexpr float kHardFrost = 0.78f, kLightFrost = 0.35f;

/// The cycle of environments. Its day has the sky and the sun that the scene has been given so far, and `ground` is
/// what freezes over.
void AddWeather(Scenery& ground, float frost);

}  // namespace content
