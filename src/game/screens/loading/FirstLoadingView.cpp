/*
 * Runs start-up as one coroutine, while a second animates the bar and a third follows the scene's
 * progress. They share `_targetProgress`, which the loading steps write and the bar chases, and
 * `_sceneOp`, which must be set before anything that follows the scene begins, as those steps
 * dereference it. The new scene is held back until the bar is full and the view hidden.
 */
#include "game/screens/loading/FirstLoadingView.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/View.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/data/SettingController.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"

namespace game {
namespace {

constexpr float kConsentSeconds = 0.5f;
constexpr float kAppOpenLoadSeconds = 0.5f;
constexpr const char* kHasPlayedKey = "FirstTimePlay";

template <class... Services>
Task<> StartTogether() {
    std::vector<Task<>> starts;
    (starts.push_back(ServiceLocator::Resolve<Services>().Start()), ...);
    return WhenAll(std::move(starts));
}

Task<> LoadDatas() {
    return StartTogether<SettingController, SkinShopDataController, BrainRootDataController, PlayerDataController,
                         WingDataController, PetDataController, GearDataController, RebuildDataController>();
}

// The first run goes by `isFirstShow`, later ones by `isActive`. The key is read before it is
// written, and it is written even when no ad was offered, so a refused first run still counts as
// one.
void OfferAppOpenAd() {
    const AdsMonetizeEntity settings = FireBaseHandle::AdSettings(AdsMonetizeType::AOA);
    const bool isFirstRun = !Preferences::HasKey(kHasPlayedKey);
    // The quick way past the ad manager's checks must not pass by review mode, which refuses app-open ads.
    const bool offered = isFirstRun ? settings.isFirstShow : settings.isActive;
    if (offered && !FireBaseHandle::IsReviewMode()) Extensions::QuickShowAOA();
    if (isFirstRun) Preferences::SetInt(kHasPlayedKey, 1);
}

}  // namespace

void FirstLoadingView::Start() {
    minLoadingTime = 7;
    StartTask(Processing());
}

void FirstLoadingView::UpdateProgress(float value) {
    _targetProgress = Clamp01(value);
    log::Info(log::Tint::Green, "[Loading] target progress: {}", _targetProgress);
}

Task<> FirstLoadingView::Processing() {
    const Handle barEffect = StartTask(LoadingEffect());
    // With the default of 0.4 this ramp lasts 0.4 × 7 = 2.8 seconds.
    co_await ProgressByTime(earlyProgress, earlyProgress * minLoadingTime);
    co_await Seconds(kConsentSeconds);
    co_await LoadDatas();

    _sceneOp = scenes::LoadAsync(targetScene);
    if (!_sceneOp) throw std::runtime_error("start-up has stopped: there is no scene \"" + targetScene + "\"");
    // No await stands between the load and this line, so no frame passes in which the scene could
    // take over early.
    _sceneOp->allowActivation = false;
    StartTask(SyncSceneProgress());
    co_await Seconds(kAppOpenLoadSeconds);
    co_await WaitInitSDK();
    co_await WaitSceneReady();

    // The sync task may still be running, but `RaiseTarget` never lowers the target, so it cannot
    // pull the bar back from 1.
    UpdateProgress(1);
    while (barEffect.IsRunning()) co_await NextFrame();
    Require<ui::View>().Hide();
    _sceneOp->allowActivation = true;
}

Task<> FirstLoadingView::LoadingEffect() {
    float shown = 0;
    while (true) {
        // At 0.5 a second, a jump of the target from 0.4 to 0.9 takes a second to show.
        shown = MoveTowards(shown, _targetProgress, SmoothSpeed * Time::Delta());
        imageProgress->fillAmount = shown;
        if (shown >= 1) co_return;
        co_await NextFrame();
    }
}

Task<> FirstLoadingView::ProgressByTime(float target, float seconds) {
    const float start = _targetProgress;
    // When `seconds` is zero the loop is skipped, so nothing is divided by zero and the target is
    // set at once.
    for (float timer = Time::Delta(); timer < seconds; timer += Time::Delta()) {
        _targetProgress = Lerp(start, target, timer / seconds);
        co_await NextFrame();
    }
    _targetProgress = target;
}

Task<> FirstLoadingView::SyncSceneProgress() {
    while (!_sceneOp->done) {
        // Dividing by `kReady` stretches the load over the whole range: halfway to ready gives 0.4
        // + 0.5 × 0.5 = 0.65 with the defaults.
        RaiseTarget(Lerp(sceneProgressStart, sceneProgressEnd, _sceneOp->progress / SceneLoad::kReady));
        co_await NextFrame();
    }
}

Task<> FirstLoadingView::WaitInitSDK() {
    if (!FireBaseHandle::IsUp()) co_return;
    // A failed ad offer is only logged, so that it cannot stop the loading.
    try {
        OfferAppOpenAd();
    } catch (const std::exception& error) {
        log::Error("[Loading][SDK] {}", error.what());
    }
    co_await NextFrame();
}

Task<> FirstLoadingView::WaitSceneReady() {
    while (_sceneOp->progress < SceneLoad::kReady) {
        RaiseTarget(_sceneOp->progress);
        co_await NextFrame();
    }
}

}  // namespace game
