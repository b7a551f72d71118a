#include "game/world/npc/Opponent.h"

#include "engine/graphics/ParticleSystem.h"

namespace game {

void PlayHitVfx(ParticleSystem& hitVfx, const Object& attackPoint) {
    hitVfx.GetObject().SetParent(nullptr);
    hitVfx.GetObject().SetPosition(attackPoint.Position());
    hitVfx.Play();
}

}  // namespace game
