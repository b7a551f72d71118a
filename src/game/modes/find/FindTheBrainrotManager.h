#pragma once

#include "game/core/Singleton.h"
#include "game/modes/ModeManager.h"
#include "game/modes/find/BoosterType.h"

namespace game {

/// The manager of a find map.
class FindTheBrainrotManager : public Singleton<FindTheBrainrotManager, ModeManager> {
public:
    int allBrainrot = 0;  ///< How many kinds there are to find.

    Signal<BoosterType, bool> OnUsingBoost;  ///< A booster begins or ends.
    Signal<Ref<Object>> OnTeleport;
    Signal<> OnRespawn;

    /// How many kinds have been found.
    int BrainrotCollected() const;
    void PlayStarEffectSound() const;

protected:
    int KindsCollected() const override { return BrainrotCollected(); }
};

}  // namespace game
