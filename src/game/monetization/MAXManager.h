#pragma once

#include "game/core/Singleton.h"
#include "game/monetization/RemoteModels.h"
#include "game/monetization/Tracking.h"
#include "services/AdNetwork.h"

namespace game {

/// The ad manager: keeps all five formats loaded, shows them behind the remote gates and reports what becomes of them.
/// The game reaches it through the facade in Extensions.h. Its gates count wall-clock time, so time in the background
/// counts too.
class MAXManager : public Singleton<MAXManager> {
public:
    using Action = std::function<void()>;

    /// There is a manager, and it is initialised.
    static bool IsUp();

    std::string sdkKey;
    std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, MRecAdUnitId, AppOpenId;

    bool isInitialized = false;     ///< The network has reported its initialisation.
    bool isShowingAd = false;       ///< A full-screen ad is on screen.
    bool IsValidShowInter = false;  ///< The interstitial gate, which `MonetizeManager` opens and closes.
    int clickInterCount = 0;

    void LoadInterstitial();
    void ShowInterstitial(Action onClosed, Action onFail, const std::string& adsPlacement);
    /// Gated by readiness alone.
    void QuickShowInterstitial(Action onClosed, Action onFail, const std::string& adsPlacement);

    void LoadRewardedAd();
    /// `onSuccess` runs on the reward, so never for a video that is closed early.
    void ShowRewardedAd(Action onSuccess, Action onFail, const std::string& adsPlacement);
    /// The remote gate of rewarded videos. Showing one does not consult it.
    bool IsValidShowReward();

    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();

    void ShowAppOpenAdIfReady();
    /// Gated by readiness alone.
    void QuickShowAppOpenAdIfReady();

    /// Nothing of the manager outlasts the run.
    void Save() {}

protected:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;

private:
    using AdFormat = services::AdFormat;

    /// The pacing of the rewarded video's and the app-open ad's gates: the first showing waits for the activation
    /// time from `lastTime`, later ones for the capping, and none passes after more than `adsMax` clicks.
    static bool PassesPacing(const AdsMonetizeEntity& settings, double lastTime, bool& scriptStarted, int clicks);

    Routine InitializeAfterAnalytics();
    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpMREC();
    void SetUpAppOpen();

    void LoadBanner();
    void LoadAppOpen();
    /// Counts a failed load and calls `load` again after a delay that doubles up to 64 seconds.
    void RetryLoad(int& attempt, const char* what, const std::string& error, void (MAXManager::*load)());
    void ShowFullScreen(AdFormat format, Tracking event, const std::optional<std::string>& placement);

    /// The part of their gates that the banner and the medium rectangle share.
    bool IsValidShowPanel(AdsMonetizeType type) const;
    bool IsValidShowBanner() const;
    bool IsValidShowMREC() const;
    bool IsValidShowAOA();

    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    Action _onRewardedComplete;    ///< Of the last rewarded request.
    Action _onInterstitialClosed;  ///< Of the last interstitial request.
    std::string _inter_AdsPlacement;
    double _lastTimeShowRw = 0;  ///< The manager's creation, then each earned reward.
    bool _isRwScriptStarted = false;
    std::string _rw_AdsPlacement;
    int _clickRewardCount = 0;
    double _loadBannerTime = 0;
    double _lastTimeShowBanner = 0;  ///< The manager's creation.
    bool _mrecInitialized = false;   ///< A medium rectangle has loaded.
    double _lastTimeShowMREC = 0;    ///< The manager's creation.
    bool _isMRECShowing = false;
    double _lastTimeShowAOA = 0;  ///< The manager's creation, then each dismissal.
    bool _isAOAScriptStarted = false;
    int _clickAOACount = 0;
    bool _canShowAppOpen = true;  ///< Not read: the app-open ad's gates are in `IsValidShowAOA`.
};

}  // namespace game
