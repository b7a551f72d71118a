#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Popups.h"
#include "game/screens/home/DisplayCoins.h"

namespace game {

/// One of the amounts that the bonus goes through.
class AdBonusTimeItem : public Component {
public:
    Ref<ui::Text> coinReceiveText;
    Ref<Object> highLightObj;

    void SetIndex(int index) { _index = index; }
    /// `indexReceive` is the index of the amount that is due.
    void SetUp(int indexReceive, int coinReceive);

private:
    int _index = 0;
};

/// The timed gift of coins: a plain claim, or three times as much for an ad. Each claim moves on to the next amount.
class AdBonusTimePopup : public PopupBase {
public:
    static constexpr const char* kName = GameConstants::POPUP_ADS_BONUS_TIME_NAME;

    AdBonusTimePopup() : PopupBase({.pausesPlay = true}) {}

    CurrencySprites currency;  ///< The second serves every mode but the main one.
    std::vector<Ref<ui::Image>> icons;
    Ref<ui::Button> claimButton, claimX3Button;
    /// One for each `AdBonusTimeItem` under the popup.
    std::vector<int> coinsBonusTimeItems{20000, 30000, 40000, 50000};
    AudioClip collectSound;

protected:
    void OnEnable() override;
    void Start() override;
    void OnShowStart() override;
    void OnHideStart() override;

private:
    void Claim();
    void ClaimX3();
    /// Pays once at most.
    void Pay(int factor, const ui::Button& source);

    std::vector<Ref<AdBonusTimeItem>> _adBonusTimeItems;
    bool _paid = false;
};

}  // namespace game
