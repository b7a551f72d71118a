#pragma once

#include "game/core/GameMode.h"
#include "game/world/Fwd.h"

namespace game {

/// A trigger that saves as going home does, and takes the player straight into another mode.
class GateModel : public Component {
public:
    GameMode gameMode{};

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
