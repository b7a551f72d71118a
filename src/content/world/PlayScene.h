#pragma once

#include "game/modes/ModeManager.h"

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

/// The play area of a mode without free brainrots: it spawns nothing, and follows the weather like the main mode's.
void AddQuietPlayArea();

}  // namespace content
