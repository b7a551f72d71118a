/*
 * Shows a row of coin amounts, marks the one that is due and pays it out once, plain or tripled
 * after a rewarded ad. The index of the due amount lives in the game controller, so it outlasts
 * the popup. Start collects and numbers the items, showing fills them in from that index, and both
 * claims end in the same payment, which moves the index on and hides the popup.
 */
#include "game/screens/bonus/AdBonusTimePopup.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/monetization/Extensions.h"
#include "game/screens/home/CoinFxSpawner.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/GameController.h"

namespace game {

void AdBonusTimeItem::SetUp(int indexReceive, int coinReceive) {
    coinReceiveText->text = std::to_string(coinReceive);
    highLightObj->SetActive(indexReceive == _index);
}

void AdBonusTimePopup::OnEnable() {
    const Sprite& coin = currency[GameModeManager::Instance()->IsDontWeakMode() ? 0 : 1];
    // With no sprite set for this mode, the icons keep the picture they have.
    if (!coin) return;
    for (const auto& icon : icons) icon->sprite = coin;
}

void AdBonusTimePopup::Start() {
    _adBonusTimeItems = GetObject().GetAllInChildren<AdBonusTimeItem>();
    // An item's number is its place among the children, so the children must stand in the order of
    // the amounts.
    for (int index = 0; const auto& item : _adBonusTimeItems) item->SetIndex(index++);
    claimButton->onPointerUp.Connect(*this, &AdBonusTimePopup::Claim);
    claimX3Button->onPointerUp.Connect(*this, &AdBonusTimePopup::ClaimX3);
}

void AdBonusTimePopup::OnShowStart() {
    const int due = GameController::Instance()->IndexAdsBreakPopup;
    // The checked access throws if there are more items than amounts.
    for (size_t index = 0; const auto& item : _adBonusTimeItems) item->SetUp(due, coinsBonusTimeItems.at(index++));
}

void AdBonusTimePopup::OnHideStart() {
    bus::Publish(Events::ResetTimeCountAdsBreakEvent{});
}

void AdBonusTimePopup::Claim() {
    Extensions::ShowInterstitial(*this, "online_reward_popup");
    Pay(1, *claimButton);
}

void AdBonusTimePopup::ClaimX3() {
    // The payment waits in the callback, so nothing is paid at the tap itself.
    Extensions::ShowRewardVideo(*this, "reward_online_times_popup", [this] { Pay(3, *claimX3Button); });
}

void AdBonusTimePopup::Pay(int factor, const ui::Button& source) {
    // Both buttons lead here, so a second tap or a late ad reward finds the flag set and pays
    // nothing.
    if (std::exchange(_paid, true)) return;
    GameController& game = *GameController::Instance();
    game.AddCoins(factor * coinsBonusTimeItems.at(game.IndexAdsBreakPopup), 1);
    // Moves on after the amount has been read, and wraps: with four amounts, index 1 tripled pays
    // 90000 and leaves 2, while index 3 goes back to 0.
    game.IndexAdsBreakPopup = (game.IndexAdsBreakPopup + 1) % static_cast<int>(coinsBonusTimeItems.size());
    CoinFxSpawner::Instance()->SpawnCoins(ui::ScreenCentre(source.GetObject()),
                                          GameSingleton::Instance()->homeViewController->GetScenePosCoin());
    Sounds().PlaySound(collectSound);
    Hide();
}

}  // namespace game
