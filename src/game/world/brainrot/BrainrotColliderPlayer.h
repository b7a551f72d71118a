#pragma once

#include "game/world/player/PlayerTrigger.h"

namespace game {

/// The trigger box on a child of a brainrot. It offers the steal button, or on a find map collects the kind.
class BrainrotColliderPlayer : public PlayerTrigger {
public:
    void OnDespawn() override { _isTrigger = false; }
    /// Offers the button again to a player who stays in the box once their hands are free: one who came in carrying,
    /// or whose catch was refused, gets no new entry until they leave.
    void OnTriggerStay(Collider& other) override;

protected:
    void OnCreate() override;
    void OnPlayerEnter(ThirdPersonController& player) override;
    void OnPlayerExit() override;

private:
    void AnnounceFind(bool isNew, bool inHiddenPlace) const;

    Ref<BrainRootController> _brainRootController;
    bool _isTrigger = false;  ///< The player is inside.
};

}  // namespace game
