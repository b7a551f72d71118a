/*
 * Holds the find mode's part of the home bar: the progress count, the notice for a repeated find,
 * the boosters and the respawn button. Boosters run through the manager's OnUsingBoost signal. A
 * watched ad emits it with true, OnShowCooldownJectpack answers for the jetpack by starting the
 * countdown, and the countdown emits it with false at the end.
 */
#include <fmt/core.h>

#include "engine/async/Tween.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/TrackingHandle.h"
#include "game/screens/home/HomeViewController.h"

namespace game {
namespace {

constexpr float kPunchAmount = 2, kPunchDelay = 0.2f, kPunchSeconds = 0.3f;
constexpr float kNoticeFadeSeconds = 0.5f, kNoticeHoldSeconds = 1;

}  // namespace

void HomeViewController::UpdateProgressFindMode() {
    const Ref<FindTheBrainrotManager> manager = FindTheBrainrotManager::Instance();
    txtProgressFind->text = fmt::format("{}/{}", manager->BrainrotCollected(), manager->allBrainrot);
    progressFind->maxValue = static_cast<float>(manager->allBrainrot);
    progressFind->SetValue(static_cast<float>(manager->BrainrotCollected()));
    // The count above is always refreshed, but a find that comes while the punch is still running
    // adds no second one. Delay and punch take about half a second together.
    if (_txtFindTw.IsRunning()) return;
    _txtFindTw = tween::PunchScale(txtProgressFind->GetObject(), Vec3(kPunchAmount), kPunchSeconds)
                     .Delayed(kPunchDelay)
                     .Then([this, manager] {
                         manager->PlayStarEffectSound();
                         findVfx->Play();
                     });
}

void HomeViewController::OnShowNotiFindMode(const Sprite& icon) {
    iconBrainrot->sprite = icon;
    iconBrainrotCvs->alpha = 0;
    // Half a second in, one second held and half a second out. A new notice takes the place of a
    // running one and starts again from transparent.
    _notiTween.Replace(tween::Sequence(*this)
                           .Add(Tween(*this, kNoticeFadeSeconds, [this](float t) { iconBrainrotCvs->alpha = t; }))
                           .Wait(kNoticeHoldSeconds)
                           .Add(Tween(*this, kNoticeFadeSeconds, [this](float t) { iconBrainrotCvs->alpha = 1 - t; }))
                           .Eased(Ease::OutQuad));
}

void HomeViewController::OnUsingJectpack() {
    OfferBooster("using_jetpack_booster", BoosterType::Jectpack);
}

void HomeViewController::OnUsingHint() {
    OfferBooster("using_find_booster", BoosterType::AutoFind);
}

void HomeViewController::OfferBooster(const std::string& placement, BoosterType type) {
    // The booster is only announced once the ad calls back; nothing changes on the click itself.
    Extensions::ShowRewardVideo(*this, placement,
                                [type] { FindTheBrainrotManager::Instance()->OnUsingBoost.Emit(type, true); });
}

void HomeViewController::OnShowCooldownJectpack(BoosterType type, bool isUsing) {
    // The countdown's own closing signal comes back here with isUsing false and must not start
    // another flight.
    if (type != BoosterType::Jectpack || !isUsing) return;
    // Disabled for the whole flight, so that no second jetpack can be asked for from this button;
    // IEUsingJectpack enables it again.
    flyBoostButton->SetEnabled(false);
    // A task rather than a routine, so that a flight also ends while the bar is switched off.
    _jetpackCountdown.Replace(StartTask(IEUsingJectpack()));
}

Task<> HomeViewController::IEUsingJectpack() {
    const Ref<Object> dial = txtCooldownJectpack->GetObject().Parent();
    dial->SetActive(true);
    // Counts in game time, so the flight waits whenever the game is held still. Rounding up makes
    // 2.1 seconds left read as 3s, and the text never shows 0s.
    for (float remaining = kJetpackFlightSeconds; remaining > 0; remaining -= Time::Delta()) {
        txtCooldownJectpack->text = fmt::format("{}s", static_cast<int>(std::ceil(remaining)));
        co_await NextFrame();
    }
    txtCooldownJectpack->text.clear();
    dial->SetActive(false);
    flyBoostButton->SetEnabled(true);
    // Sent last, when the dial is hidden and the button works again, so listeners find the bar
    // already back to normal.
    FindTheBrainrotManager::Instance()->OnUsingBoost.Emit(BoosterType::Jectpack, false);
}

void HomeViewController::Respawn() {
    // The hand points at this button, so the first click has done what it asks for.
    handTUT->SetActive(false);
    FindTheBrainrotManager::Instance()->OnRespawn.Emit();
    TrackingHandle::SendEvent("spawn_click");
}

}  // namespace game
