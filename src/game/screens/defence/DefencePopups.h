#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

/// Sells a defence that lasts for a while, for coins or for an ad. Call `SetTime` as soon as it is opened.
class DefencePopup : public PopupBase {
public:
    int _priceCoin = 0;
    Ref<ui::Button> closeButton, coinButton, freeButton;
    Ref<ui::Text> contentText, priceCoinText;
    AudioClip soundClick, soundOpen;

    void SetTime(int time) { _time = time; }
    /// Asks for the interstitial that follows the popup.
    void OnHide();

protected:
    DefencePopup(const char* adPlacement, const char* tooFewCoins)
        : PopupBase({.pausesPlay = true, .showsRectangle = true}),
          _adPlacement(adPlacement),
          _tooFewCoins(tooFewCoins) {}

    void Start() override;
    void OnShowStart() override;
    void OnHidden() override { OnHide(); }
    virtual float Minutes() const = 0;
    virtual void Grant() = 0;

    int _time = 0;

private:
    void OnclickCoinButton();
    void OnclickFreeButton();
    void Deliver();

    const char* _adPlacement;
    const char* _tooFewCoins;
};

/// Sells the shield. Its time is in seconds.
class ProtectPopup : public DefencePopup {
public:
    static constexpr const char* kName = GameConstants::POPUP_PROTECT_NAME;

    ProtectPopup() : DefencePopup("protect_popup", "No Have Coins to Buy Protect you") {}

protected:
    void OnHideStart() override;
    float Minutes() const override { return static_cast<float>(_time) / 60; }
    void Grant() override;
};

/// Sells the lock of the player's base. Its time is in minutes.
class LockBasePopup : public DefencePopup {
public:
    static constexpr const char* kName = GameConstants::POPUP_LOCKBASE_NAME;

    LockBasePopup() : DefencePopup("lock_base_popup", "No Have Coins to Lock Base") {}

    AudioClip unlockSound;  ///< Of the purchase.

protected:
    void OnHideStart() override;
    float Minutes() const override { return static_cast<float>(_time); }
    void Grant() override;
};

}  // namespace game
