/*
 * Turns the player's entry into the box into an offer or a find. Where a find manager exists, the
 * kind is handed to it and its answer picks the announcement; elsewhere the steal button is shown,
 * and shown again during the stay if it was hidden. `_isTrigger` pairs each entry with one exit.
 */
#include "game/world/brainrot/BrainrotColliderPlayer.h"

#include "engine/physics/Collider.h"
#include "game/core/GameSingleton.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

void BrainrotColliderPlayer::OnCreate() {
    _brainRootController = GetObject().GetInParents<BrainRootController>();
    Require<BoxCollider>().size = {9, 5, 9};
}

void BrainrotColliderPlayer::OnPlayerEnter(ThirdPersonController& player) {
    // A repeated entry without an exit between is ignored, so one visit collects once.
    if (std::exchange(_isTrigger, true)) return;
    if (const auto manager = FindTheBrainrotManager::Instance()) {
        manager->OnCollect(_brainRootController->Config(), [&](bool isNew) { AnnounceFind(isNew, player.isHideBox); });
    } else {
        _brainRootController->ShowButton(player);
    }
}

void BrainrotColliderPlayer::OnTriggerStay(Collider& other) {
    if (!_isTrigger || FindTheBrainrotManager::Instance() || _brainRootController->IsButtonShown()) return;
    if (ThirdPersonController* player = PlayerOf(other)) _brainRootController->ShowButton(*player);
}

void BrainrotColliderPlayer::AnnounceFind(bool isNew, bool inHiddenPlace) const {
    const BrainRootConfig& config = _brainRootController->Config();
    const Ref<HomeViewController> hud = GameSingleton::Instance()->homeViewController;
    // A kind already known gets only a notice; the sound, popup and tick below are for a new one.
    if (!isNew) {
        if (hud) hud->OnShowNotiFindMode(config.visual);
        return;
    }
    if (hud && inHiddenPlace) hud->handTUT->SetActive(true);
    // Reached only from the branch that found a manager, so the instance is there.
    const FindTheBrainrotManager& manager = *FindTheBrainrotManager::Instance();
    manager.PlayCollectCoin();
    ShowBrainrotFindPopup::Reveal(&config);
    _brainRootController->ShowTick();
    manager.PlayFindSoundBrainzot();
}

void BrainrotColliderPlayer::OnPlayerExit() {
    if (std::exchange(_isTrigger, false)) _brainRootController->HideButton();
}

}  // namespace game
