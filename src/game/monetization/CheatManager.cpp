#include "game/monetization/CheatManager.h"

#include "engine/async/Tween.h"
#include "engine/ui/Element.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"

namespace game {
namespace {

constexpr float kRemoteValuesWait = 0.5f;
constexpr float kArtworkFadeSeconds = 0.2f;

}  // namespace

void CheatManager::Start() {
    StartRoutine(Reveal());
}

Routine CheatManager::Reveal() {
    cheatObj->SetActive(false);
    if (loadingCvs) loadingCvs->alpha = 0;
    co_await Until(&FireBaseHandle::IsUp);
    co_await Seconds(kRemoteValuesWait);
    cheatObj->SetActive(FireBaseHandle::Switches().enableCheat);
    if (!loadingCvs || FireBaseHandle::IsReviewMode()) co_return;
    Tween(*loadingCvs, kArtworkFadeSeconds, [group = loadingCvs](float t) { group->alpha = t; });
}

void CheatManager::RemoveAds() {
    Extensions::SetRemoveAds(true);
}

void CheatManager::RestorePurchases() {
    Extensions::SetRemoveAds(false);
}

}  // namespace game
