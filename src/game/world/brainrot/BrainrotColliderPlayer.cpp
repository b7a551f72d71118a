#include "game/world/brainrot/BrainrotColliderPlayer.h"

#include "engine/physics/Collider.h"
#include "game/world/brainrot/BrainRootController.h"

namespace game {

void BrainrotColliderPlayer::OnCreate() {
    _brainRootController = GetObject().GetInParents<BrainRootController>();
    Require<BoxCollider>().size = {9, 5, 9};
}

void BrainrotColliderPlayer::OnPlayerEnter(ThirdPersonController& player) {
    if (std::exchange(_isTrigger, true)) return;
    _brainRootController->ShowButton(player);
}

void BrainrotColliderPlayer::OnPlayerExit() {
    if (std::exchange(_isTrigger, false)) _brainRootController->HideButton();
}

}  // namespace game
