/*
 * Brings up analytics, then fetches the remote settings and keeps them for the rest of the game to
 * read. Start resets the switches and requests a dependency check; only an Available result leads
 * to the fetch, whose activation ends in OnActivated, where the values are parsed. `isInitialized`
 * is set once the fetch has been requested, `_isLoadedRemoteConfig` only after the values have
 * been read.
 */
#include "game/monetization/FireBaseHandle.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/monetization/DebugConsole.h"
#include "services/Providers.h"

namespace game {

using services::DependencyStatus;
using services::TheProviders;

// Copies just the switches out of the handle, so a caller keeps the values of that moment and must
// ask again to see later ones; without a handle it gets the defaults.
RemoteSwitches FireBaseHandle::Switches() {
    const auto handle = Instance();
    return handle ? RemoteSwitches(*handle) : RemoteSwitches{};
}

AdsMonetizeEntity FireBaseHandle::AdSettings(AdsMonetizeType type) {
    const auto handle = Instance();
    return handle ? handle->_monetizeModel.GetAdsRemoteConfig(type) : AdsMonetizeEntity{};
}

bool FireBaseHandle::IsUp() {
    return Instance() && Instance()->isInitialized;
}

void FireBaseHandle::Start() {
    SetUpConfigDefault();
    Initialized();
}

void FireBaseHandle::SetUpConfigDefault() {
    static_cast<RemoteSwitches&>(*this) = {};
    InitApp();
}

// Called with the default switches at start and again after the remote values are read, so that
// logging and the console's trigger follow the fetched setting.
void FireBaseHandle::InitApp() {
    log::Settings().enabled = enableDebugger;
    if (const auto console = DebugConsole::Instance()) console->SetTriggerEnabled(enableDebugger);
}

void FireBaseHandle::Initialized() {
    TheProviders().analytics->CheckDependencies(*this, [this](auto status) { OnDependenciesChecked(status); });
}

void FireBaseHandle::OnDependenciesChecked(DependencyStatus status) {
    _dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        return log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
    services::Analytics& analytics = *TheProviders().analytics;
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty("sign_up_method", "Google");
    FetchRemoteConfig();
    isInitialized = true;
    log::Info("Firebase initialized!");
}

void FireBaseHandle::FetchRemoteConfig() {
    services::RemoteValues& remote = *TheProviders().remoteValues;
    // Parsing is chained to the activation, because fetched values can be read only after that
    // second step.
    remote.Fetch(*this, [this, &remote] { remote.Activate(*this, [this] { OnActivated(); }); });
}

void FireBaseHandle::OnActivated() {
    const services::RemoteValues& remote = *TheProviders().remoteValues;
    const char* key = "";
    // A switch is on only when the remote text equals the running app's version exactly: if it
    // names 1.2.0, version 1.2.1 leaves the switch off.
    const auto namesThisVersion = [&](const char* name) { return remote.Text(name) == TheProviders().appVersion; };
    try {
        enableCheat = namesThisVersion("enable_cheat_version");
        enableDebugger = namesThisVersion("enable_debugger_version");
        breakATT = remote.Boolean(key = "break_ATT");
        _monetizeModel = AdsMonetizeModel::Parse(remote.Text(key = "ads_monetize"));
        time_show_free_gift_popup_dont_weak_mode = remote.Integer(key = "time_show_free_gift_popup_dont_weak_mode");
        time_show_free_gift_popup_find_mode = remote.Integer(key = "time_show_free_gift_popup_find_mode");
        time_show_online_time_reward_popup = remote.Integer(key = "time_show_online_time_reward_popup");
        npc_chasing_attack_times = remote.Integer(key = "npc_chasing_attack_times");
        npc_steal_brainrot_times = remote.Integer(key = "npc_steal_brainrot_times");
        _minigameRemoteConfigs = game::MinigameRemoteConfigs::Parse(remote.Text(key = "minigames"));
        disableAdsForReviewVersion = namesThisVersion("disable_ads_for_review_app_version");
    } catch (const std::exception& failure) {
        // Returns before the steps below, so `_isLoadedRemoteConfig` is not set and InitApp does
        // not run again; fields assigned before the failure keep their new values.
        return ReportProblem(fmt::format(
            "remote value \"{}\" cannot be used, so it and those after it are left out: {}", key, failure.what()));
    }
    // Has to follow the parsing, which replaces `_monetizeModel` and would undo the changes made
    // to its entries.
    if (disableAdsForReviewVersion) ApplyReviewMode();
    _isLoadedRemoteConfig = true;
    InitApp();
}

void FireBaseHandle::ApplyReviewMode() {
    for (auto& [type, entry] : _monetizeModel.adsMonetizeList) {
        // Entries are told apart by type name: the rewarded one keeps its remote setting, and each
        // other one is turned off.
        if (type != NameOf(AdsMonetizeType::Reward)) entry.isActive = false;
    }
}

void FireBaseHandle::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    // Events sent before the dependency check has passed are dropped, not queued.
    if (!isInitialized) return;
    std::vector<services::EventParameter> converted;
    for (const auto& [key, value] : parameters) converted.push_back({key, value});
    TheProviders().analytics->LogEvent(eventName, converted);
}

void FireBaseHandle::SendAdRevenue(const services::AdImpression& impression) {
    // Firebase reads the revenue of an ad_impression event from `value` together with `currency`,
    // so the two belong together.
    TheProviders().analytics->LogEvent("ad_impression", {{"ad_platform", "applovin_max"},
                                                         {"ad_source", impression.network},
                                                         {"ad_unit_name", impression.adUnitId},
                                                         {"currency", "USD"},
                                                         {"ad_format", impression.format},
                                                         {"value", impression.revenue},
                                                         {"placement", impression.placement.value_or("default")},
                                                         {"country_code", App().systemLanguage}});
}

}  // namespace game
