#pragma once

#include "game/core/Singleton.h"
#include "game/modes/steal/StealModeManager.h"

namespace game {

/// The manager of the main mode, whose free brainrots lie in the play area.
class DontWeakBrainrotManager : public Singleton<DontWeakBrainrotManager, StealModeManager> {
public:
    DontWeakBrainrotManager() : Singleton(kSlotGuideDelay) {}

    Ref<PlayAreaController> playAreaController;

    Object* HuntingGround(float) const override;
    void OnBrainrotPlaced(RarityBrainRoot) override { AutoFindBrainrot(); }

protected:
    Object* NearestBrainrot(Vec3 from) const override;

private:
    static constexpr float kSlotGuideDelay = 2;
};

}  // namespace game
