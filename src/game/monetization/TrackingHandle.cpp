/*
 * Passes events and ad revenue on to the analytics handle and keeps its failures away from the
 * callers. The three named events go through one helper that sends and then logs, while revenue
 * goes to analytics and then to attribution.
 */
#include "game/monetization/TrackingHandle.h"

#include "engine/core/Log.h"
#include "game/monetization/AttributionHelpers.h"
#include "game/monetization/FireBaseHandle.h"

namespace game::TrackingHandle {
namespace {

// A missing handle skips the send, and a standard exception thrown by it ends here as a log line.
template <class Send>
void WithAnalytics(Send send) {
    try {
        if (const auto handle = FireBaseHandle::Instance()) send(*handle);
    } catch (const std::exception& failure) {
        log::Info("{}", failure.what());
    }
}

template <class Send>
void SendAndLog(const std::string& eventName, Send send) {
    WithAnalytics(send);
    // Logged even when the send was dropped or threw, so this line is no proof of delivery.
    log::Info(log::Tint::Cyan, "Send event: {}", eventName);
}

}  // namespace

void SendEvent(const std::string& eventName, const EventParameters& parameters) {
    SendAndLog(eventName, [&](FireBaseHandle& handle) { handle.SendEvent(eventName, parameters); });
}

void ShowRewardVideo(const std::string& eventName) {
    SendAndLog(eventName, [&](FireBaseHandle& handle) { handle.ShowRewardAds(eventName); });
}

void ShowInterVideo(const std::string& eventName) {
    SendAndLog(eventName, [&](FireBaseHandle& handle) { handle.ShowInterAds(eventName); });
}

void SendAdRevenue(const services::AdImpression& impression) {
    WithAnalytics([&](FireBaseHandle& handle) {
        if (handle.isInitialized) handle.SendAdRevenue(impression);
    });
    // Outside the guarded call, so attribution still gets the impression when analytics is absent
    // or fails.
    AdjustHelper::SendAdRevenue(impression);
}

}  // namespace game::TrackingHandle
