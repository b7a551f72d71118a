#pragma once

#include "game/world/Fwd.h"

namespace game {

/// A character on the layer `kNpc` that the player's attack can throw back: a rival or a bot.
class Opponent : public Component {
public:
    /// `force` is the distance thrown; `direction` may have any length.
    virtual void Knockback(Vec3 direction, float force) = 0;
};

/// Plays anyone's hit effect at their attack point, and leaves it there while they move on.
void PlayHitVfx(ParticleSystem& hitVfx, const Object& attackPoint);

}  // namespace game
