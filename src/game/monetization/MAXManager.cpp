/*
 * Keeps ads of five formats loaded and shows them when their gates allow. The handler for the
 * network's initialisation is connected first, then the network is initialised once analytics is
 * up, and its answer runs the SetUp methods, which connect a format's events and request its first
 * ad. After that the events drive the cycle: a full-screen ad that is dismissed or fails to
 * display requests its successor. The three full-screen formats share isShowingAd, which
 * MonetizeManager reads to hold its timers while an ad is up. Interstitials are timed there; the
 * other formats are timed here, from wall-clock times and remote settings.
 */
#include "game/monetization/MAXManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MonetizeManager.h"
#include "services/Providers.h"

namespace game {
namespace {

// Caps the exponent in RetryLoad, so the shift stays in range however long the failures go on.
constexpr int kMostRetryDoublings = 6;
// Counted from the start of a load, not from its failure.
constexpr float kBannerRetrySeconds = 5;
constexpr float kPhoneBannerWidth = 350;
constexpr float kTabletBannerWidth = 800;

services::AdNetwork& Network() {
    return *services::TheProviders().ads;
}

double SecondsSince(double wallTime) {
    return App().wallClock() - wallTime;
}

// The default placement is worked out at each call that omits it, so it names the scene that is
// active when the event happens. Interstitials and rewarded videos pass the placement of their
// request instead.
void Track(Tracking event, const std::string& placement = MonetizeManager::GetPlacementScene()) {
    TrackingHandle::SendEvent(NameOf(event), {{"placement", placement}});
}

/// Takes a copy, since the action may make the next request and so replace itself. Its failure does not keep the
/// manager from its own bookkeeping.
void RunAction(MAXManager::Action action) {
    if (action) Guarded(action);
}

void RefuseInterstitial(MAXManager::Action onFail) {
    RunAction(std::move(onFail));
    log::Info("Ad Interstitial not ready!");
}

}  // namespace

bool MAXManager::IsUp() {
    return Instance() && Instance()->isInitialized;
}

void MAXManager::OnCreate() {
    Singleton::OnCreate();
    // The waits of the gates start here. Left at zero, these times would make SecondsSince measure
    // from the clock's own zero, not from the start of the run.
    _lastTimeShowRw = _lastTimeShowBanner = _lastTimeShowMREC = _lastTimeShowAOA = App().wallClock();
}

void MAXManager::Start() {
    // Connected before the routine below can initialise the network, so the report cannot come
    // before there is a handler for it.
    Network().onInitialized.Connect(*this, &MAXManager::OnSdkInitialized);
    Network().SetSdkKey(sdkKey);
    StartRoutine(InitializeAfterAnalytics());
}

Routine MAXManager::InitializeAfterAnalytics() {
    // Analytics drops events that are sent before it is up, so this wait lets the first ad events
    // be recorded. It does not wait for the remote values: the gates use whatever settings the
    // handle holds when they are asked.
    co_await Until(&FireBaseHandle::IsUp);
    Network().Initialize();
}

void MAXManager::OnSdkInitialized() {
    log::Info("MAX SDK Initialized");
    // Set before the SetUp methods, because a banner that loads goes through IsValidShowPanel,
    // which refuses while this is false.
    isInitialized = true;
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    SetUpMREC();
    SetUpAppOpen();
}

void MAXManager::OnPause(bool paused) {
    if (!paused) ShowAppOpenAdIfReady();
}

// With an activation time of 30, a capping of 60 and an adsMax of 3, the first pass comes 30
// seconds after lastTime and later ones need 60. The third click still passes and the fourth
// closes the gate. The first call that passes sets scriptStarted, so asking changes which wait
// applies to the next call.
bool MAXManager::PassesPacing(const AdsMonetizeEntity& settings, double lastTime, bool& scriptStarted, int clicks) {
    const float wait = scriptStarted ? settings.cappingTime : settings.adsScriptActivationTime;
    if (!settings.isActive || SecondsSince(lastTime) < wait || clicks > settings.adsMax) return false;
    scriptStarted = true;
    return true;
}

// The count goes up before it is used, so the waits are 2, 4, 8, 16, 32 and then 64 seconds from
// the sixth failure on. `attempt` refers to the format's own counter, which its loaded handler
// sets back to zero, so the next run of failures begins at 2 seconds again.
void MAXManager::RetryLoad(int& attempt, const char* what, const std::string& error, void (MAXManager::*load)()) {
    const int delay = 1 << std::min(kMostRetryDoublings, ++attempt);
    log::Info("Load {} failed: {}\nRetrying in {}s...", what, error, delay);
    After(static_cast<float>(delay), [this, load] { (this->*load)(); });
}

void MAXManager::ShowFullScreen(AdFormat format, Tracking event, const std::optional<std::string>& placement) {
    // Raised before the Show call, so that a display failure reported from inside that call can
    // still lower it.
    isShowingAd = true;
    Network().Show(format, placement);
    // An app-open ad gives the network no placement, but its event still carries the scene's name.
    Track(event, placement ? *placement : MonetizeManager::GetPlacementScene());
}

// Interstitial

void MAXManager::SetUpInterstitial() {
    services::AdEvents& events = Network().events[AdFormat::Interstitial];
    events.loaded.Connect(*this, [this] {
        log::Info("Interstitial loaded");
        _interstitialRetryAttempt = 0;
    });
    events.loadFailed.Connect(*this, [this](const std::string& error) {
        RetryLoad(_interstitialRetryAttempt, "Intertitial Ad", error, &MAXManager::LoadInterstitial);
        log::Info("Interstitial failed to load with error code: {}", error);
    });
    events.displayFailed.Connect(*this, [this](const std::string& error) {
        log::Info("Interstitial failed to display with error code: {}", error);
        // Lowered on failure too, or MonetizeManager's timers would stand still and app-open ads
        // would be refused.
        isShowingAd = false;
        LoadInterstitial();
    });
    events.clicked.Connect(*this, [this] {
        log::Info("Interstitial clicked");
        ++clickInterCount;
        Track(Tracking::show_interstitial_ads_click, _inter_AdsPlacement);
    });
    events.hidden.Connect(*this, [this] {
        log::Info("Interstitial dismissed");
        // Lowered before the closing action runs. If that action shows another ad, the flag it
        // raises must not be cleared afterwards.
        isShowingAd = false;
        LoadInterstitial();
        RunAction(_onInterstitialClosed);
        Track(Tracking::show_interstitial_ads_suscces, _inter_AdsPlacement);
        // Closes the gate and begins the capping count. Interstitials shown through
        // QuickShowInterstitial end here as well, so they also hold back the next gated one.
        MonetizeManager::Instance()->StartInterMonet();
    });
    events.paid.Connect(*this, TrackingHandle::SendAdRevenue);
    LoadInterstitial();
}

void MAXManager::LoadInterstitial() {
    log::Info("Loading Interstitial...");
    Network().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MAXManager::ShowInterstitial(Action onClosed, Action onFail, const std::string& adsPlacement) {
    // Two flags are needed: isReadyShowInter stays false until the first activation time has run
    // out, while IsValidShowInter closes again for each capping. StopInterScript opens the second
    // without regard to the first.
    if (!IsValidShowInter || !MonetizeManager::Instance()->isReadyShowInter) return RefuseInterstitial(onFail);
    QuickShowInterstitial(std::move(onClosed), std::move(onFail), adsPlacement);
}

void MAXManager::QuickShowInterstitial(Action onClosed, Action onFail, const std::string& adsPlacement) {
    // Refused before anything is stored, so the callback and placement of an earlier request stay
    // as they were.
    if (!Network().IsReady(AdFormat::Interstitial)) return RefuseInterstitial(onFail);
    _onInterstitialClosed = std::move(onClosed);
    _inter_AdsPlacement = adsPlacement;
    log::Info("Showing Interstitial!");
    ShowFullScreen(AdFormat::Interstitial, Tracking::show_interstitial_ads, adsPlacement);
}

// Rewarded video

void MAXManager::SetUpRewarded() {
    services::AdEvents& events = Network().events[AdFormat::Rewarded];
    events.loaded.Connect(*this, [this] {
        log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    });
    events.loadFailed.Connect(*this, [this](const std::string& error) {
        RetryLoad(_rewardedRetryAttempt, "Reward Ads", error, &MAXManager::LoadRewardedAd);
        log::Info("Rewarded ad failed to load with error code: {}", error);
    });
    events.displayFailed.Connect(*this, [this](const std::string& error) {
        log::Info("Rewarded ad failed to display with error code: {}", error);
        // As with interstitials, a failed display must release the timers and the app-open gate.
        isShowingAd = false;
        LoadRewardedAd();
    });
    events.displayed.Connect(*this, [] { log::Info("Rewarded ad displayed"); });
    events.clicked.Connect(*this, [this] {
        log::Info("Rewarded ad clicked");
        ++_clickRewardCount;
        Track(Tracking::show_rewarded_ads_click, _rw_AdsPlacement);
    });
    // Closing the video earns nothing by itself: it releases the flag and requests the next one,
    // while the success action hangs on the reward event below.
    events.hidden.Connect(*this, [this] {
        log::Info("Rewarded ad dismissed");
        isShowingAd = false;
        LoadRewardedAd();
    });
    events.rewarded.Connect(*this, [this] {
        log::Info("Rewarded ad received reward");
        Track(Tracking::show_rewarded_ads_sucess, _rw_AdsPlacement);
        RunAction(_onRewardedComplete);
        isShowingAd = false;
        // The capping runs from the earned reward, so a video closed early does not restart the
        // wait.
        _lastTimeShowRw = App().wallClock();
    });
    events.paid.Connect(*this, TrackingHandle::SendAdRevenue);
    LoadRewardedAd();
}

void MAXManager::LoadRewardedAd() {
    log::Info("Loading Reward Ad...");
    Network().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

void MAXManager::ShowRewardedAd(Action onSuccess, Action onFail, const std::string& adsPlacement) {
    // A refusal requests no load. The next video comes from RetryLoad or from the reload after a
    // dismissal or a failed display.
    if (!Network().IsReady(AdFormat::Rewarded)) {
        RunAction(std::move(onFail));
        return log::Info("Reward Ad not ready!");
    }
    _onRewardedComplete = std::move(onSuccess);
    _rw_AdsPlacement = adsPlacement;
    log::Info("Showing Reward Ads!");
    ShowFullScreen(AdFormat::Rewarded, Tracking::show_rewarded_ads, adsPlacement);
}

// Not const, because a pass may set _isRwScriptStarted and so move the gate from the activation
// time to the capping time.
bool MAXManager::IsValidShowReward() {
    return isInitialized && PassesPacing(FireBaseHandle::AdSettings(AdsMonetizeType::Reward), _lastTimeShowRw,
                                         _isRwScriptStarted, _clickRewardCount);
}

// Banner and medium rectangle

bool MAXManager::IsValidShowPanel(AdsMonetizeType type) const {
    // Both start times stay at the manager's creation, so the activation time is waited for once
    // in a run: with 20 seconds, the gate refuses at 19 and passes from 20 on. The capping time
    // and adsMax play no part for these two formats.
    const AdsMonetizeEntity settings = FireBaseHandle::AdSettings(type);
    return isInitialized && !FireBaseHandle::IsReviewMode() && settings.isActive &&
           SecondsSince(type == AdsMonetizeType::Banner ? _lastTimeShowBanner : _lastTimeShowMREC) >=
               settings.adsScriptActivationTime;
}

void MAXManager::SetUpBanner() {
    services::AdEvents& events = Network().events[AdFormat::Banner];
    events.loaded.Connect(*this, [this] {
        log::Info("Banner ad loaded");
        // A load that ends during the loading scene is turned down inside ShowBanner.
        // LoadFirstTimePlay asks for the banner again on the home scene.
        if (!Extensions::IsRemoveAds()) ShowBanner();
    });
    events.loadFailed.Connect(*this, [this](const std::string& error) {
        log::Info("Banner ad failed to load with error code: {}", error);
        // Subtracts the time the load has already taken: a failure after 2 seconds waits 3 more,
        // which starts the attempts 5 seconds apart. Unlike in RetryLoad, the wait does not grow.
        After(kBannerRetrySeconds - static_cast<float>(SecondsSince(_loadBannerTime)), [this] { LoadBanner(); });
    });
    events.clicked.Connect(*this, [] {
        log::Info("Banner ad clicked");
        Track(Tracking::show_banner_ads_click);
    });
    events.paid.Connect(*this, TrackingHandle::SendAdRevenue);
    LoadBanner();
}

void MAXManager::LoadBanner() {
    // Noted before the request, since the failure handler works out its wait from it.
    _loadBannerTime = App().wallClock();
    Network().SetBannerWidth(Network().IsTablet() ? kTabletBannerWidth : kPhoneBannerWidth);
    Network().Load(AdFormat::Banner, BannerAdUnitId);
}

bool MAXManager::IsValidShowBanner() const {
    return !MonetizeManager::IsLoadingScene() && IsValidShowPanel(AdsMonetizeType::Banner);
}

void MAXManager::ShowBanner() {
    if (!IsValidShowBanner()) return;
    Network().Show(AdFormat::Banner);
    Track(Tracking::show_banner_ads);
    log::Info("Show Banner");
}

void MAXManager::HideBanner() {
    Network().Hide(AdFormat::Banner);
    log::Info("Hide Banner");
}

void MAXManager::SetUpMREC() {
    services::AdEvents& events = Network().events[AdFormat::MediumRectangle];
    events.loaded.Connect(*this, [this] {
        _mrecInitialized = true;
        log::Info("MRec ad loaded");
    });
    events.loadFailed.Connect(
        *this, [](const std::string& error) { log::Info("MRec ad failed to load with error code: {}", error); });
    events.clicked.Connect(*this, [] {
        Track(Tracking::show_mrec_ads_click);
        log::Info("MRec ad clicked");
    });
    events.paid.Connect(*this, TrackingHandle::SendAdRevenue);
    Network().Load(AdFormat::MediumRectangle, MRecAdUnitId);

    // The layout is read for the log alone.
    const Rect area = Network().MediumRectangleLayout();
    const auto pair = [](Vec2 v) { return fmt::format("({}, {})", v.x, v.y); };
    log::Info("MREC:{}_{}_{}_{}_{}_{}_{}_{}_{}", pair(area.Centre()), area.max.x, area.min.x, area.max.y, area.min.y,
              area.Size().y, area.Size().x, pair(area.min), pair(area.Size()));
    // Keeps the rectangle off the screen after the setup, until ShowMREC brings it up.
    Network().Hide(AdFormat::MediumRectangle);
}

bool MAXManager::IsValidShowMREC() const {
    // Refusing while the rectangle is up keeps ShowMREC from sending a second event for the same
    // appearance.
    return !_isMRECShowing && IsValidShowPanel(AdsMonetizeType::MREC);
}

void MAXManager::ShowMREC() {
    if (!IsValidShowMREC()) return;
    Network().Show(AdFormat::MediumRectangle);
    Track(Tracking::show_mrec_ads);
    _isMRECShowing = true;
    log::Info("Show MREC");
}

void MAXManager::HideMREC() {
    Network().Hide(AdFormat::MediumRectangle);
    // Lets IsValidShowMREC pass again; without this the rectangle could be shown once in a run.
    _isMRECShowing = false;
    log::Info("Hide MREC");
}

// App-open ad

void MAXManager::SetUpAppOpen() {
    services::AdEvents& events = Network().events[AdFormat::AppOpen];
    events.hidden.Connect(*this, [this] {
        LoadAppOpen();
        Track(Tracking::show_aoa_ads_sucess);
        isShowingAd = false;
        // The capping runs from the dismissal, so the time the ad was on screen does not count
        // towards it.
        _lastTimeShowAOA = App().wallClock();
    });
    events.clicked.Connect(*this, [this] {
        log::Info("AOA ad clicked");
        Track(Tracking::show_aoa_ads_click);
        ++_clickAOACount;
    });
    // The last time is left alone, so a failed display does not restart the wait.
    events.displayFailed.Connect(*this, [this](const std::string&) {
        isShowingAd = false;
        LoadAppOpen();
    });
    events.paid.Connect(*this, TrackingHandle::SendAdRevenue);
    events.loaded.Connect(*this, [] { log::Info("AOA ad loaded"); });
    LoadAppOpen();
}

void MAXManager::LoadAppOpen() {
    log::Info("MAX > load open app");
    Network().Load(AdFormat::AppOpen, AppOpenId);
}

bool MAXManager::IsValidShowAOA() {
    return isInitialized && !MonetizeManager::IsLoadingScene() &&
           PassesPacing(FireBaseHandle::AdSettings(AdsMonetizeType::AOA), _lastTimeShowAOA, _isAOAScriptStarted,
                        _clickAOACount);
}

void MAXManager::ShowAppOpenAdIfReady() {
    // The flag is tested first: if a full-screen ad pauses the game, the return from it must not
    // bring up an app-open ad as well, and the pacing is then not consulted at all.
    if (isShowingAd || !IsValidShowAOA() || Extensions::IsRemoveAds() || FireBaseHandle::IsReviewMode()) return;
    QuickShowAppOpenAdIfReady();
}

void MAXManager::QuickShowAppOpenAdIfReady() {
    // Failed loads of this format have no retry handler in SetUpAppOpen, so this is where another
    // try is made. The ad can then serve a later call.
    if (!Network().IsReady(AdFormat::AppOpen)) return LoadAppOpen();
    log::Info("MAX > show open app");
    ShowFullScreen(AdFormat::AppOpen, Tracking::show_aoa_ads, std::nullopt);
}

}  // namespace game
