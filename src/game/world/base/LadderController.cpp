/*
 * Turns the player's climbing on at contact with the ladder and off when it ends, ignoring
 * whatever is not the player.
 */
#include "game/world/base/LadderController.h"

#include "engine/core/Log.h"
#include "game/world/player/PlayerTrigger.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

void LadderController::SetClimbing(const Collider& other, bool climbing) {
    ThirdPersonController* player = PlayerOf(other);
    if (!player) return;
    log::Info("Player Climb");
    player->SetIsClimb(climbing);
}

}  // namespace game
