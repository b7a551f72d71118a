#pragma once

#include "game/core/Popups.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/modes/find/QuestNPC.h"

namespace game {

struct LuckyBox {
    GachaBoxType boxType = GachaBoxType::Box1;
    PrizePool prizes;
};

/// Shows a gacha box's prizes and offers to open it: for nothing once the cooldown is over, or with better odds for a
/// rewarded ad.
class LuckyBoxPopup : public KxPopupBase<LuckyBox> {
public:
    static constexpr const char* kName = GameConstants::POPUP_LUCKY_BOX_NAME;

    LuckyBoxPopup() : KxPopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    std::vector<Ref<ui::Image>> icons;  ///< Each on a card of its own, which is shown only when it has a prize.
    Ref<Object> btnOpenNormalGacha;
    Ref<Object> cooldownOpenGacha;  ///< Takes that button's place during the cooldown.
    Ref<ui::Text> cooldownText;

    void UpdateContent(LuckyBox box) override;
    void OpenGacha();
    void OpenLuckyGacha();
    void OnHide() { Hide(); }
    void UpdateCooldownState(bool isCooling);
    void UpdateCooldownText(float remainTime);

protected:
    void OnHideStart() override;

private:
    void Open(bool isLucky);

    Handle _ticks, _stateChanges;
};

}  // namespace game
