#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

struct ShopItemConfig;

/// Offers a skin for a rewarded ad. Its content is the skin's ID.
class FreeSkinPopup : public KxPopupBase<int> {
public:
    static constexpr const char* kName = GameConstants::POPUP_FREE_SKIN_NAME;

    FreeSkinPopup() : KxPopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    Ref<ui::Image> icon;
    Ref<ui::Text> nameText;

    void UpdateContent(int skinId) override;
    void OnClaim();
    /// Declines the offer.
    void OnHide();

private:
    void Grant();

    const ShopItemConfig* _skin = nullptr;
};

}  // namespace game
