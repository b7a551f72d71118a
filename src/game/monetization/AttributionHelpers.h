#pragma once

#include "game/core/Singleton.h"
#include "game/monetization/TrackingHandle.h"

namespace game {

/// Passes events and ad revenue to the attribution service.
namespace AdjustHelper {

void SendAdRevenue(const services::AdImpression& impression);
void LogAdjust(const std::string& eventToken);

}  // namespace AdjustHelper

/// The entry points of a second attribution service, which this game does not report to.
namespace AppsFlyerHelper {

inline void SendEvent(const std::string& /*eventName*/, const EventParameters& /*parameters*/ = {}) {}
inline void ShowRewardAds(const std::string& /*eventName*/) {}
inline void ShowInterAds(const std::string& /*eventName*/) {}
inline void SendAdRevenue(const services::AdImpression& /*impression*/) {}

}  // namespace AppsFlyerHelper

/// Marks milestones in the log; it sends nothing.
class AnalyticHelper {
public:
    void FirstOpenEvent() const;
    void PlayMiniGameEvent(const std::string& /*nameMiniGame*/) const {}

private:
    static constexpr const char* TagEvent = "event_";  ///< The prefix of its events' names; not read.
};

/// Keeps its children inactive until the ad network is up, so that whatever they start comes after it.
class MMPHelper : public Singleton<MMPHelper> {
protected:
    void Start() override;

private:
    Routine HoldChildrenBack();
    void SetChildrenActive(bool active);
};

}  // namespace game
