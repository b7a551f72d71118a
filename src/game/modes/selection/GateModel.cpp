/*
 * Lets only a collider tagged as the player through: it saves first, while the scene still owns
 * its data, then loads the new scene and applies its mode.
 */
#include "game/modes/selection/GateModel.h"

#include "engine/physics/Collider.h"
#include "game/core/GameModeManager.h"
#include "game/modes/selection/ModeData.h"
#include "game/world/GameController.h"

namespace game {

void GateModel::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    GameController::Instance()->SaveBeforeLeaving();
    scenes::Load(ToString(gameMode));
    GameModeManager::Instance()->SetGameModeSelected(ToString(gameMode));
    ApplySelectedMode();
}

}  // namespace game
