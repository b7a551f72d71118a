/*
 * Offers a lucky box to a player who walks in, and plays the opening that leads to a prize. The
 * trigger opens the popup, `OnOpenGacha` starts the spin in the box of the matching type, and
 * `Reveal` draws the prize once the animation ends. `_isOpening` blocks the trigger and further
 * openings until then.
 */
#include "game/modes/find/GachaBox.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/core/Popups.h"
#include "game/screens/find/LuckyBoxPopup.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"
#include "game/world/player/PlayerTrigger.h"

namespace game {

void GachaBox::Start() {
    // The base `Start` is not called, so the box collider keeps its own size.
    BuildBrainrotPoolFromEntries();
    FindTheBrainrotManager::Instance()->OnOpenGacha.Connect(*this, &GachaBox::OpenGacha);
}

void GachaBox::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || _isTrigger || _isOpening) return;
    _isTrigger = true;
    if (auto* popup = OpenPopup<LuckyBoxPopup>()) popup->UpdateContent({boxType, brainrotConfigPool});
}

void GachaBox::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) _isTrigger = false;
}

void GachaBox::OpenGacha(GachaBoxType type, bool isLucky) {
    if (_isOpening || type != boxType) return;
    _isOpening = true;
    if (isLucky) luckyVfx->Play();
    tween::Sequence(*this)
        .Add(tween::Spin(*body, {0, 720, 0}, 1.2f).Eased(Ease::OutCubic))
        .Add(tween::Jump(*body, body->Position(), 2, 0.4f))
        .Unscaled()
        .Then([this, isLucky] { Reveal(isLucky); });
}

void GachaBox::Reveal(bool isLucky) {
    _isOpening = false;
    openLuckyVfx->Play();
    const BrainRootConfig* prize = GetRandomFromPool(isLucky);
    if (prize) log::Info("Random box: {}", prize->Name);
    // The prize is already drawn, and an empty pool passes null on to the popup.
    StartRoutine(RevealWhenClear(prize));
}

Routine GachaBox::RevealWhenClear(const BrainRootConfig* prize) {
    // A find that the player made during the spin may be on show already, and a popup does not open over itself.
    co_await Until([] { return !IsPopupShowing(ShowBrainrotFindPopup::kName); });
    ShowBrainrotFindPopup::Reveal(prize);
}

const BrainRootConfig* GachaBox::GetRandomFromPool(bool isLucky) const {
    if (brainrotConfigPool.empty()) return nullptr;
    const std::span<const float> weights = isLucky ? kLuckyWeights : kWeights;
    // The weights are cut to the pool's size. Four prizes give the last one 1 in 100, or 10 in 235
    // when lucky; two prizes share 50 to 35.
    return brainrotConfigPool[Rng().Weighted(weights.first(std::min(weights.size(), brainrotConfigPool.size())))];
}

}  // namespace game
