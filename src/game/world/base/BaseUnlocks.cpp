/*
 * Shows the floors that a base level has opened and runs the buttons that offer more. A stair
 * trigger passes the player to its offer, which shows a button only on that player's own base and
 * only for the next level; a click then asks with the price. The upgrade button instead raises the
 * level directly and has the player's base apply it again.
 */
#include "game/world/base/BaseUnlocks.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameSingleton.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/screens/warning/WarningPopup.h"
#include "game/world/base/BaseManager.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

void BaseUnlockFloor::UnlockFloor(int levelBase) {
    if (levelBase < 1 || levelBase > 3) return;
    // Level 2 shows the second floor and the door to the third; level 3 shows all floors and
    // neither door. The first floor is not touched.
    _floors[1]->SetActive(levelBase >= 2);
    _floors[2]->SetActive(levelBase >= 3);
    doorFloor2->SetActive(levelBase == 1);
    doorFloor3->SetActive(levelBase == 2);
}

void UnlockOffer::HideButton() {
    UICanvasButton->SetActive(false);
}

void StairCheckUnlock::Start() {
    UnlockOffer::Start();
    unlockButton->onPointerUp.Connect(*this, &StairCheckUnlock::AskToUnlock);
}

void StairCheckUnlock::ShowButton(const ThirdPersonController& player) {
    if (idStair == -1) return;
    // A stair's number is the level it starts from, so stair 2 stays hidden until level 2.
    const bool leadsToNextFloor = idStair == ServiceLocator::Resolve<PlayerDataController>().LevelBase();
    UICanvasButton->SetActive(leadsToNextFloor && player.GetIdBase() == _idBase);
}

void StairCheckUnlock::AskToUnlock() {
    const auto& data = ServiceLocator::Resolve<PlayerDataController>();
    const int64_t price = idStair == 1 ? data.PriceUnlockFloor2() : data.PriceUnlockFloor3();
    // This only asks; the level does not change here.
    if (auto* popup = OpenPopup<WarningPopup>()) popup->SetDiscription("Do you want to unlock it for ", price, idStair);
    HideButton();
}

void StairColliderPlayer::OnPlayerEnter(ThirdPersonController& player) {
    if (stairCheckUnlock) stairCheckUnlock->ShowButton(player);
}

void StairColliderPlayer::OnPlayerExit() {
    if (stairCheckUnlock) stairCheckUnlock->HideButton();
}

void UpgradeBaseController::Start() {
    unlockButton->onPointerUp.Connect(*this, &UpgradeBaseController::OnClick);
}

void UpgradeBaseController::OnClick() {
    log::Info("OnClick");
    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    if (data.LevelBase() >= 2) {
        ShowToast("Your Level Has Reached The Limit");
        return;
    }
    data.SetLevelBase(data.LevelBase() + 1);
    // Init reads the level back from the player's data, so the new one must be stored first.
    GameSingleton::Instance()->baseManager->InitBaseForPlayer();
}

}  // namespace game
