/*
 * Narrows trigger contacts down to the player. PlayerOf checks the tag before it looks for the
 * controller, and both handlers leave on null, so the hooks of a subclass run for a real player
 * only.
 */
#include "game/world/player/PlayerTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

ThirdPersonController* PlayerOf(const Collider& collider) {
    return collider.HasTag(tags::kPlayer) ? collider.Get<ThirdPersonController>() : nullptr;
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    ThirdPersonController* player = PlayerOf(other);
    if (!player) return;
    log::Info("Player vào va chạm");
    OnPlayerEnter(*player);
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other)) return;
    log::Info("Player thoát va chạm");
    OnPlayerExit();
}

}  // namespace game
