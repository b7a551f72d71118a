#pragma once

#include <variant>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"
#include "game/modes/escape/EscapeConfigs.h"

namespace game {

class SpeedUpgradesPopup;

/// One row of the speed shop: an offer, for coins or for an ad.
class UI_SpeedUpgradeElement : public Component {
public:
    Ref<ui::Text> txtSpeedBonus, txtCurrentSpeed, txtNextSpeed, txtCost;
    Ref<SpeedUpgradesPopup> popup;
    UpgradeSpeedEntity config;
    float cost = 0;

    void Initializing(const UpgradeSpeedEntity& offer);
    /// Brings the texts and the price up to the present speed number.
    void UpdateUpgradeSpeed();
    void OpenWithCoin();
    void OpenWithAds();

private:
    void UpdateUpgradeSpeedData();
};

/// The speed shop of the escape mode.
class SpeedUpgradesPopup : public KxPopupBase<std::monostate> {
public:
    static constexpr const char* kName = GameConstants::POPUP_SPEED_UPGRADE_NAME;
    SpeedUpgradesPopup() : KxPopupBase({.pausesPlay = true}) {}

    SpeedUpgradeEscapeModeConfigs configs;  ///< An offer for each row.
    std::vector<Ref<UI_SpeedUpgradeElement>> speedUpgradeElements;
    AudioClip upgradeSound;

    /// Fills the rows from `configs`.
    void UpdateContent(std::monostate) override;
    /// The close button's action. The back button has the same effects.
    void OnHide() { Hide(); }
    /// After a purchase.
    void UpdateUISpeedElement();

protected:
    void OnHideStart() override;
};

}  // namespace game
