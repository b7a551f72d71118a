#pragma once

#include "game/core/Popups.h"
#include "game/monetization/Extensions.h"

namespace game {

/// Base of the popups that give something for a rewarded ad. Closing one in any other way asks for an interstitial.
template <class Content>
class FreeOfferPopup : public KxPopupBase<Content> {
public:
    /// Declines the offer.
    void OnHide() { this->Hide(); }

protected:
    /// `placement` names both ads.
    explicit FreeOfferPopup(const char* placement)
        : KxPopupBase<Content>({.pausesPlay = true, .showsRectangle = true}), _placement(placement) {}

    /// Shows the rewarded ad; when it has been watched, grants and closes.
    void Claim() {
        Extensions::ShowRewardVideo(*this, _placement, [this] {
            _claimed = true;
            Grant();
            this->Hide();
        });
    }
    virtual void Grant() = 0;

    void OnHideStart() override {
        if (!_claimed) Extensions::ShowInterstitial(*this, _placement);
    }

private:
    const char* _placement;
    bool _claimed = false;
};

}  // namespace game
