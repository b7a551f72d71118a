/*
 * Times the interstitials and starts the ads once the services are up. One routine waits for
 * analytics, the ad manager and the home scene, then asks for the banner and starts the activation
 * count; another polls for a medium rectangle to hide. The end of the activation count opens both
 * flags that MAXManager::ShowInterstitial checks, and each dismissed interstitial comes back
 * through StartInterMonet, which closes one of them for the capping time.
 */
#include "game/monetization/MonetizeManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstants.h"
#include "game/core/Popups.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MAXManager.h"
#include "services/Providers.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 61;
// Indexed by SceneName, so the order must follow that enumeration.
constexpr const char* kSceneNames[] = {GameConstants::LOADING_SCENE, GameConstants::HOME_SCENE, "GamePlayScene"};

/// The popups that show the medium rectangle.
constexpr std::string_view kPopupsWithMREC[] = {
    GameConstants::POPUP_BRAINROT_QUEST_NAME, GameConstants::POPUP_FREE_GIFT_NAME,
    GameConstants::POPUP_FREE_SKIN_NAME,      GameConstants::POPUP_GEAR_NAME,
    GameConstants::POPUP_LOCKBASE_NAME,       GameConstants::POPUP_LUCKY_BOX_NAME,
    GameConstants::POPUP_MATH_FIND_NAME,      GameConstants::POPUP_PROTECT_NAME,
    GameConstants::POPUP_REBUILD_NAME,        GameConstants::POPUP_SETTING_NAME,
    GameConstants::POPUP_BRAINROT_FIND_NAME,  GameConstants::POPUP_WARNING_NAME,
};

// Adds up real frame times, so the game's time scale has no effect. With a duration of 30, a
// 15-second ad in between moves the end to about 45 seconds after the start. A duration of zero
// ends at once, without waiting for a frame.
Routine CountWhileNoAdShows(float duration) {
    for (float timer = 0; timer < duration;) {
        if (!MAXManager::Instance()->isShowingAd) timer += Time::RealDelta();
        co_await NextFrame();
    }
}

/// Until the analytics handle, which holds the ads' settings, is there.
Routine UntilAdSettings() {
    co_await Until([] { return static_cast<bool>(FireBaseHandle::Instance()); });
}

void CaptureScreenshot(glm::ivec2 size, const std::string& name) {
    if (!Camera::Main()) return log::Error("Main Camera not found.");
    const auto report = [](const std::string& path) { log::Info("📸 Screenshot saved to: {}", path); };
    OnScreenshot().Emit({size, name + ".png", report});
}

}  // namespace

SceneName MonetizeManager::ActiveScene() {
    for (const SceneName scene : {SceneName::LoadingScene, SceneName::HomeScene}) {
        if (scenes::ActiveName() == kSceneNames[static_cast<size_t>(scene)]) return scene;
    }
    // A scene with any other name counts as play, so a new mode needs no entry here.
    return SceneName::GamePlayScene;
}

std::string MonetizeManager::GetPlacementScene() {
    const char* name = kSceneNames[static_cast<size_t>(ActiveScene())];
    log::Info("Current Scene: {}", name);
    return name;
}

void MonetizeManager::SetTimeScale(int timeScale) {
    Time::SetScale(static_cast<float>(timeScale));
}

void MonetizeManager::ClearData() {
    Preferences::DeleteAll();
}

void MonetizeManager::Start() {
    InitApp();
    StartRoutine(InitSDKS());
    StartRoutine(CheckHideMREC());
}

void MonetizeManager::InitApp() {
    log::Info("App version:{}", services::TheProviders().appVersion);
    App().targetFrameRate = kTargetFrameRate;
    App().keepScreenAwake = true;
}

Routine MonetizeManager::InitSDKS() {
    // All three must hold at the same moment. The home scene is part of it because the banner's
    // gate refuses during the loading scene.
    co_await Until([] { return FireBaseHandle::IsUp() && MAXManager::IsUp() && IsHomeScene(); });
    LoadFirstTimePlay();
}

void MonetizeManager::LoadFirstTimePlay() {
    Extensions::ShowBanner();
    StartInterScript();
}

Routine MonetizeManager::CheckHideMREC() {
    for (;;) {
        co_await Seconds(1);
        // A rectangle can outlast its popup by about a second, the length of one poll.
        if (std::ranges::none_of(kPopupsWithMREC, IsPopupShowing)) Extensions::HideMREC();
    }
}

void MonetizeManager::StartInterScript() {
    // Stops a count that is still running, so that two never overlap. This also opens
    // IsValidShowInter, but before the first activation isReadyShowInter is still false and keeps
    // ShowInterstitial closed.
    StopInterScript();
    _activation = StartRoutine(IEInterScript());
}

void MonetizeManager::StopInterScript() {
    _activation.Stop();
    StopInterMonet();
    MAXManager::Instance()->IsValidShowInter = true;
}

Routine MonetizeManager::IEInterScript() {
    co_await UntilAdSettings();
    // Read once, before the count: settings that arrive during the wait do not change this round.
    const AdsMonetizeEntity settings = FireBaseHandle::AdSettings(AdsMonetizeType::Inter);
    co_await CountWhileNoAdShows(settings.adsScriptActivationTime);
    if (!settings.isActive) co_return;
    isReadyShowInter = true;
    MAXManager::Instance()->IsValidShowInter = true;
}

void MonetizeManager::StartInterMonet() {
    MAXManager& ads = *MAXManager::Instance();
    // Closed before the click test, so the early return leaves it closed with no new timer to open
    // it. With an adsMax of 3, that happens from the fourth click on.
    ads.IsValidShowInter = false;
    if (FireBaseHandle::AdSettings(AdsMonetizeType::Inter).adsMax < ads.clickInterCount) return;
    StopInterMonet();
    _capping = StartRoutine(IEInterMonet());
}

void MonetizeManager::StopInterMonet() {
    _capping.Stop();
}

Routine MonetizeManager::IEInterMonet() {
    co_await UntilAdSettings();
    const float cappingTime = FireBaseHandle::AdSettings(AdsMonetizeType::Inter).cappingTime;
    co_await CountWhileNoAdShows(cappingTime);
    MAXManager::Instance()->IsValidShowInter = true;
}

void MonetizeManager::TakeScreenShot() {
    // `size` is a copy, so swapping its sides leaves the list as it was. With isLandscape set,
    // 1000 by 2000 gives the name IOS_2000x1000.
    for (glm::ivec2 size : screenSize_IOS) {
        if (isLandscape) size = {size.y, size.x};
        // Captures the size by value, because the loop variable is gone when the delayed call
        // runs. The real clock keeps the call independent of the time scale.
        After(
            0, [size] { CaptureScreenshot(size, fmt::format("IOS_{}x{}", size.x, size.y)); }, Clock::Real);
        log::Info("Took Photo With IOS: {}x{}", size.x, size.y);
    }
}

}  // namespace game
