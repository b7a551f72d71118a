/*
 * Applies the stored no-ads setting to each request to show an ad and passes the rest to
 * MAXManager. Full-screen requests go through Request with callbacks wrapped by WhileAlive;
 * banners, MREC and app-open ads go through Show. The hide functions reach the manager directly,
 * so an ad already on screen can still be removed after the setting is turned on.
 */
#include "game/monetization/Extensions.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Popups.h"
#include "game/monetization/MAXManager.h"

namespace game::Extensions {
namespace {

constexpr const char* kRemoveAdsKey = "REMOVE_ADS";

/// An action that is always safe to call: it does nothing if it was not given or `caller` is gone.
Action WhileAlive(const Referable& caller, Action action) {
    // The Ref tests false once the caller is destroyed, so an ad that closes after its screen has
    // gone calls nothing.
    return [caller = Ref<const Referable>(caller), action = std::move(action)] {
        if (caller && action) action();
    };
}

MAXManager& Manager() {
    // The instance is not tested here, so callers need a MAXManager to exist.
    return *MAXManager::Instance();
}

/// Hands a request for a full-screen ad to the manager, or grants it at once under the no-ads setting.
bool Request(void (MAXManager::*show)(Action, Action, const std::string&), const char* kind,
             const std::string& placement, Action onClose, Action onFail) {
    if (IsRemoveAds()) {
        // Runs before this function returns, so callers must be ready for their close action
        // inside their own call.
        onClose();
        return false;
    }
    log::Error("Show {} Ads: {}", kind, placement);
    // An exception from the manager is logged and goes no further; the result stays true, as it
    // only says that the request was passed on.
    try {
        (Manager().*show)(std::move(onClose), std::move(onFail), placement);
    } catch (const std::exception& failure) {
        log::Error("{}", failure.what());
    }
    return true;
}

/// Showing obeys the no-ads setting; hiding does not.
void Show(void (MAXManager::*show)(), const char* logLine) {
    if (IsRemoveAds()) return;
    (Manager().*show)();
    log::Info("{}", logLine);
}

}  // namespace

bool IsRemoveAds() {
    return Preferences::GetInt(kRemoveAdsKey) == 1;
}

void SetRemoveAds(bool removed) {
    Preferences::SetInt(kRemoveAdsKey, removed ? 1 : 0);
}

void ShowRewardVideo(const Referable& caller, const std::string& placementName, Action OnClose, Action OnFail) {
    Request(&MAXManager::ShowRewardedAd, "RV", placementName, WhileAlive(caller, std::move(OnClose)),
            [onFail = WhileAlive(caller, std::move(OnFail))] {
                // The toast lies outside the wrapped action, so it appears even when the caller is
                // gone.
                ShowToast("Ads are not available yet!");
                onFail();
            });
}

bool ShowInterstitial(const Referable& caller, const std::string& placementName, Action OnClose, Action OnFail) {
    return Request(&MAXManager::ShowInterstitial, "Inter", placementName, WhileAlive(caller, std::move(OnClose)),
                   WhileAlive(caller, std::move(OnFail)));
}

bool QuickShowInterstitial(const Referable& caller, const std::string& placementName, Action OnClose, Action OnFail) {
    return Request(&MAXManager::QuickShowInterstitial, "Inter", placementName, WhileAlive(caller, std::move(OnClose)),
                   WhileAlive(caller, std::move(OnFail)));
}

void ShowBanner() {
    Show(&MAXManager::ShowBanner, "Display Banner Ads");
}

void HideBanner() {
    Manager().HideBanner();
    log::Info("Hide Banner Ads");
}

void ShowMREC() {
    Show(&MAXManager::ShowMREC, "Show MREC Ads");
}

void HideMREC() {
    Manager().HideMREC();
    log::Info("Hide MREC Ads");
}

void ShowAOA() {
    Show(&MAXManager::ShowAppOpenAdIfReady, "Show AOA Ads");
}

void QuickShowAOA() {
    Show(&MAXManager::QuickShowAppOpenAdIfReady, "Show AOA Ads");
}

}  // namespace game::Extensions
