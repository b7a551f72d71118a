/*
 * Hands the selected mode to the player data first, then to the brainrot data; a find map returns
 * before either call, so both keep their previous mode.
 */
#include "game/modes/selection/ModeData.h"

#include "game/core/GameModeManager.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"

namespace game {

void ApplySelectedMode() {
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    if (modes->IsFindMode()) return;
    ServiceLocator::Resolve<PlayerDataController>().ApplyDataWithMode(modes->gameModeSelected);
    ServiceLocator::Resolve<BrainRootDataController>().ApplyMode(modes->gameModeSelected);
}

}  // namespace game
