#pragma once

#include "game/core/Singleton.h"
#include "game/monetization/RemoteModels.h"
#include "game/monetization/TrackingHandle.h"
#include "services/Analytics.h"

namespace game {

/// The remote switches and timers, with the values that hold until the remote ones have been read. Times are seconds.
struct RemoteSwitches {
    bool disableAdsForReviewVersion = false;  ///< Review mode.
    bool enableCheat = false;
    bool enableDebugger = false;
    bool breakATT = false;
    int loading_screen_times = 5;  ///< Not fetched.
    int time_show_free_gift_popup_dont_weak_mode = 35;
    int time_show_free_gift_popup_find_mode = 35;
    int time_show_online_time_reward_popup = 120;
    int npc_steal_brainrot_times = 60;
    int npc_chasing_attack_times = 30;
};

/// The game's one bridge to the analytics and remote-configuration service. It fetches once in a run.
class FireBaseHandle : public Singleton<FireBaseHandle>, public RemoteSwitches {
public:
    /// The handle's switches, or the defaults when there is no handle.
    static RemoteSwitches Switches();
    static bool IsReviewMode() { return Switches().disableAdsForReviewVersion; }
    /// One entry of the handle's ad settings; an inactive one when there is no handle.
    static AdsMonetizeEntity AdSettings(AdsMonetizeType type);
    /// There is a handle, and it is initialised.
    static bool IsUp();

    /// The service is available and the fetch has begun; the remote values may not have arrived yet.
    bool isInitialized = false;

    /// Every remote value has been read.
    bool IsLoadedRemoteConfig() const { return _isLoadedRemoteConfig; }
    const AdsMonetizeModel& MonetizeModel() const { return _monetizeModel; }
    const game::MinigameRemoteConfigs& MinigameRemoteConfigs() const { return _minigameRemoteConfigs; }

    void SetUpConfigDefault();
    /// Switches the log and the debug console's trigger by `enableDebugger`.
    void InitApp();
    /// Checks the service's dependencies and goes on to fetch.
    void Initialized();
    void FetchRemoteConfig();

    /// Dropped before `isInitialized`.
    void SendEvent(const std::string& eventName, const EventParameters& parameters = {});
    void ShowRewardAds(const std::string& eventName) { SendEvent(eventName); }
    void ShowInterAds(const std::string& eventName) { SendEvent(eventName); }
    void SendAdRevenue(const services::AdImpression& impression);

protected:
    void Start() override;

private:
    void OnDependenciesChecked(services::DependencyStatus status);
    void OnActivated();
    void ApplyReviewMode();

    /// The result of the dependency check, once it has come.
    services::DependencyStatus _dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool _isLoadedRemoteConfig = false;
    AdsMonetizeModel _monetizeModel;
    game::MinigameRemoteConfigs _minigameRemoteConfigs;
};

}  // namespace game
