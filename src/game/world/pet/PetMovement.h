#pragma once

#include "game/world/Fwd.h"

namespace game::pet {

/// Decides at what height a patrolling pet moves.
class IPetMovement {
public:
    virtual ~IPetMovement() = default;
    virtual Vec3 AdjustFinalTarget(Vec3 rawTarget, const Object& player) const = 0;
};

/// Keeps the pet at a fixed height above the player's feet.
class LevelPetMovement : public IPetMovement {
public:
    explicit LevelPetMovement(float offset) : _offset(offset) {}

    Vec3 AdjustFinalTarget(Vec3 rawTarget, const Object& player) const override {
        return {rawTarget.x, player.Position().y + _offset, rawTarget.z};
    }

private:
    float _offset;
};

using FlyingPetMovement = LevelPetMovement;
using GroundPetMovement = LevelPetMovement;

}  // namespace game::pet
