#pragma once

#include "game/world/Fwd.h"

namespace game {

/// What the rivals and the boss know of the player, and the blow that they deal. Ranges are straight-line distances,
/// compared strictly; without a player nothing is in range.
class Pursuer {
public:
    float detectionRange = 10;
    float attackRange = 2;
    Ref<ThirdPersonController> player;

    bool CanSeePlayer() const { return DistanceToPlayer() < detectionRange; }
    bool InAttackRange() const { return DistanceToPlayer() < attackRange; }
    /// Nobody begins an attack on a stunned player: blows come faster than a stun ends, so they would never get up.
    bool IsPlayerDown() const;
    /// Infinite without a player.
    float DistanceToPlayer() const;
    /// Sends the agent to the point `gap` short of the player, which lies behind it when it is nearer than that.
    void HeadForPlayer(float gap = 0) const;

protected:
    /// Takes the scene's player, and every new one for as long as `self` lasts.
    void BindPlayer(Component& self);
    /// Throws the player back and makes them drop what they carry, unless they are shielded. Says whether it did.
    bool StrikePlayer(float force) const;

private:
    Vec3 DirectionToPlayer() const;

    Ref<NavAgent> _legs;
};

}  // namespace game
