/*
 * Runs the shared purchase flow of the two defence popups. Coins or a watched ad lead to one
 * delivery step, which calls the subclass to grant its defence and then hides the popup. The
 * subclasses differ in what they grant, in the event they publish on hiding and in the unit of
 * their time.
 */
#include "game/screens/defence/DefencePopups.h"

#include <fmt/core.h>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/monetization/Extensions.h"
#include "game/world/GameController.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {

void DefencePopup::Start() {
    closeButton->onPointerUp.Connect(*this, &DefencePopup::Hide);
    coinButton->onPointerUp.Connect(*this, &DefencePopup::OnclickCoinButton);
    freeButton->onPointerUp.Connect(*this, &DefencePopup::OnclickFreeButton);
}

void DefencePopup::OnShowStart() {
    // Drops trailing zeros: a shield of 90 seconds reads "1.5 minutes", a lock of 5 reads "5
    // minutes".
    contentText->text = fmt::format("{:.7g} minutes", Minutes());
    priceCoinText->text = std::to_string(_priceCoin);
    Sounds().PlaySound(soundOpen);
}

void DefencePopup::OnHide() {
    // Uses the game singleton as owner, since the popup itself is already hidden by now.
    Extensions::ShowInterstitial(*GameSingleton::Instance(), _adPlacement);
}

void DefencePopup::OnclickCoinButton() {
    // Ignores taps that arrive while the popup is closing, which could otherwise charge twice.
    if (!IsOpen()) return;
    Sounds().PlaySound(soundClick);
    if (GameController::Instance()->TrySpend(_priceCoin, _tooFewCoins)) Deliver();
}

void DefencePopup::OnclickFreeButton() {
    if (!IsOpen()) return;
    Extensions::ShowRewardVideo(*this, _adPlacement, [this] { Deliver(); });
    Sounds().PlaySound(soundClick);
}

void DefencePopup::Deliver() {
    Grant();
    Hide();
}

void ProtectPopup::OnHideStart() {
    bus::Publish(Events::HidePopupProtectEvent{});
}

void ProtectPopup::Grant() {
    // The shield takes the time in seconds, as it was set.
    GameSingleton::Instance()->thirdPersonController->UseShield(_time);
    bus::Publish(Events::ActiveSlapProtectEvent{});
}

void LockBasePopup::OnHideStart() {
    bus::Publish(Events::HidePopupLockBaseEvent{});
}

void LockBasePopup::Grant() {
    // The event is published without the time, which this class uses just for its text.
    bus::Publish(Events::LockBaseEvent{});
    Sounds().PlaySound(unlockSound);
}

}  // namespace game
