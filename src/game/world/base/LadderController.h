#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Lets the player climb for as long as they touch the solid collider on this object.
class LadderController : public Component {
public:
    void OnCollisionEnter(Collider& other) override { SetClimbing(other, true); }
    void OnCollisionExit(Collider& other) override { SetClimbing(other, false); }

private:
    static void SetClimbing(const Collider& other, bool climbing);
};

}  // namespace game
