/*
 * Fills the popup from a box of prizes and keeps its open button in step with the gacha cooldown.
 * It listens to two signals of the find manager from the moment content arrives until hiding
 * starts. Both ways of opening end in Open, which emits the box type and the luck flag on the
 * manager's signal and then hides the popup.
 */
#include "game/screens/find/LuckyBoxPopup.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/Extensions.h"

namespace game {

void LuckyBoxPopup::UpdateContent(LuckyBox box) {
    data = std::move(box);
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->GetObject().Parent()->SetActive(i < data.prizes.size());
        if (i < data.prizes.size()) icons[i]->sprite = data.prizes[i]->visual;
    }
    const auto manager = FindTheBrainrotManager::Instance();
    if (!manager) return;
    _ticks.Replace(manager->OnGachaCooldownTick.Connect(*this, &LuckyBoxPopup::UpdateCooldownText));
    _stateChanges.Replace(manager->OnGachaCooldownStateChanged.Connect(*this, &LuckyBoxPopup::UpdateCooldownState));
    // The state goes first, because UpdateCooldownText writes only while the cooldown object is
    // active.
    UpdateCooldownState(manager->IsGachaCoolingDown());
    UpdateCooldownText(manager->GachaRemainTime());
}

void LuckyBoxPopup::UpdateCooldownState(bool isCooling) {
    btnOpenNormalGacha->SetActive(!isCooling);
    cooldownOpenGacha->SetActive(isCooling);
}

void LuckyBoxPopup::UpdateCooldownText(float remainTime) {
    // Rounded up, so 0.3 seconds left still reads as 1s.
    if (cooldownOpenGacha->IsActiveSelf()) cooldownText->text = fmt::format("{:.0f}s", std::ceil(remainTime));
}

void LuckyBoxPopup::OpenGacha() {
    const auto manager = FindTheBrainrotManager::Instance();
    if (manager && !manager->IsGachaCoolingDown()) Open(false);
}

void LuckyBoxPopup::OpenLuckyGacha() {
    Extensions::ShowRewardVideo(*this, "luck_box_popup", [this] { Open(true); });
}

void LuckyBoxPopup::Open(bool isLucky) {
    const auto manager = FindTheBrainrotManager::Instance();
    if (!manager) return;
    manager->OnOpenGacha.Emit(data.boxType, isLucky);
    OnHide();
}

void LuckyBoxPopup::OnHideStart() {
    _ticks.Stop();
    _stateChanges.Stop();
}

}  // namespace game
