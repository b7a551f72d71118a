#pragma once

#include "game/world/base/BaseController.h"

namespace content {

/// Gives the player's base the laser barrier in its gate, and the lock and shield pads just inside.
void AddBaseDefences(game::BaseController& base);

}  // namespace content
