#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Popups.h"
#include "game/screens/home/DisplayCoins.h"

namespace game {

/// Trades the base's brainrots, floors, basement and coins for a grant and the next income multiplier.
class RebuildPopup : public PopupBase {
public:
    static constexpr const char* kName = GameConstants::POPUP_REBUILD_NAME;

    RebuildPopup() : PopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    CurrencySprites currency;
    std::vector<Ref<ui::Image>> currencyIcon;
    Ref<ui::Button> closeButton, rebuildButton;
    Ref<ui::Text> item1Text, item2Text;  ///< The next multiplier, and the next grant.
    Ref<ui::Text> processText;           ///< The balance against what the rebuild needs.
    Ref<ui::Image> processImage;
    AudioClip soundRebuild;

protected:
    void Start() override;
    void OnShowStart() override;

private:
    void Rebuild();
};

}  // namespace game
