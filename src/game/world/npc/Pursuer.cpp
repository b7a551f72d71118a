/*
 * Tracks the player for an NPC: BindPlayer fills `_legs` and `player`, and the other methods
 * measure, steer or strike from those two. It has to run first, since `_legs` is used without a
 * check once a player is known.
 */
#include "game/world/npc/Pursuer.h"

#include "engine/navigation/NavAgent.h"
#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

void Pursuer::BindPlayer(Component& self) {
    _legs = self.Require<NavAgent>();
    player = GameSingleton::Instance()->thirdPersonController;
    self.Subscribe<Events::UpdateNewPlayerForGamePlayEvent>(
        [this](const Events::UpdateNewPlayerForGamePlayEvent& event) { player = event.ThirdPersonController; });
}

float Pursuer::DistanceToPlayer() const {
    return player ? Distance(player->Position(), _legs->Position()) : std::numeric_limits<float>::infinity();
}

bool Pursuer::IsPlayerDown() const {
    return player && player->IsStunned();
}

Vec3 Pursuer::DirectionToPlayer() const {
    return Normalized(player->Position() - _legs->Position());
}

void Pursuer::HeadForPlayer(float gap) const {
    if (player) _legs->SetDestination(player->Position() - DirectionToPlayer() * gap);
}

bool Pursuer::StrikePlayer(float force) const {
    // ApplyKnockback makes the same shield test, but it returns nothing; testing here also spares
    // a shielded player the drop and the event.
    if (!player || player->TimeUseShield() > 0) return false;
    player->ApplyKnockback(DirectionToPlayer(), force);
    player->DropBrainRoot();
    bus::Publish(Events::OnPlayerInterruptedEvent{});
    return true;
}

}  // namespace game
