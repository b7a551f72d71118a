/*
 * Sells speed upgrades in rows that share one speed number, kept by the mode's manager. The coin
 * path checks and takes the price first, the ad path waits for its reward, and both meet in
 * `UpdateUpgradeSpeedData`. That raises the number, sends a tracking event and has the popup
 * refresh its rows.
 */
#include "game/screens/speed/SpeedUpgradesPopup.h"

#include <fmt/core.h>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Text.h"
#include "game/core/Utilities.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/TrackingHandle.h"
#include "game/world/GameController.h"

namespace game {

void UI_SpeedUpgradeElement::Initializing(const UpgradeSpeedEntity& offer) {
    config = offer;
    UpdateUpgradeSpeed();
}

void UI_SpeedUpgradeElement::UpdateUpgradeSpeed() {
    const int number = EscapeTsunamiForBrainrotsManager::PlayerUpgradeSpeedNbr();
    txtSpeedBonus->text = fmt::format("Gain{} Speed", config.speedGain);
    txtCurrentSpeed->text = std::to_string(number);
    txtNextSpeed->text = fmt::format("{}", config.speedGain + static_cast<float>(number));
    // Kept in the field because `OpenWithCoin` charges this stored value, so the price taken is
    // the one last shown.
    cost = config.CostAt(number);
    txtCost->text = Utilities::Format(cost);
}

void UI_SpeedUpgradeElement::OpenWithCoin() {
    const Ref<GameController> controller = GameController::Instance();
    if (cost > controller->coins) {
        ShowToast("No Have Coins to Upgrade");
        return;
    }
    controller->AddCoins(-cost, 1);
    controller->SaveGame();
    UpdateUpgradeSpeedData();
}

void UI_SpeedUpgradeElement::OpenWithAds() {
    Extensions::ShowRewardVideo(*this, "upgrade_speed_popup", [this] { UpdateUpgradeSpeedData(); });
}

void UI_SpeedUpgradeElement::UpdateUpgradeSpeedData() {
    EscapeTsunamiForBrainrotsManager::Instance()->UpdatePlayerUpgradeSpeedNbr(static_cast<int>(config.speedGain),
                                                                              config.speedMultiply);
    EventParameters gains;
    for (const int gain : {1, 5, 10}) {
        // The event carries all three keys, with 0 for the gains that were not bought: an offer of
        // 5 sends 0, 5 and 0.
        gains.emplace_back(fmt::format("gain_{}_speed", gain), std::to_string(config.speedGain == gain ? gain : 0));
    }
    TrackingHandle::SendEvent("speed_upgrade", gains);
    // Goes through the popup because the other rows' prices and texts rest on the same number.
    popup->UpdateUISpeedElement();
}

void SpeedUpgradesPopup::UpdateContent(std::monostate) {
    for (size_t row = 0; row < speedUpgradeElements.size(); ++row) {
        speedUpgradeElements[row]->Initializing(configs.upgradeSpeeds.at(row));
    }
}

void SpeedUpgradesPopup::UpdateUISpeedElement() {
    for (const auto& row : speedUpgradeElements) row->UpdateUpgradeSpeed();
    Sounds().PlaySound(upgradeSound);
}

void SpeedUpgradesPopup::OnHideStart() {
    Extensions::ShowInterstitial(*this, "speed_upgrade_popup");
    // The mode's manager may be absent when the popup hides, so it is tested before use.
    if (const auto mode = EscapeTsunamiForBrainrotsManager::Instance()) mode->AutoFindBrainrot();
}

}  // namespace game
