#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {
struct AdImpression;
}

namespace game {

/// Names and values, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The one way in which analytics leave the game. It never fails; events are dropped until the service is up.
namespace TrackingHandle {

void SendEvent(const std::string& eventName, const EventParameters& parameters = {});
void ShowRewardVideo(const std::string& eventName);
void ShowInterVideo(const std::string& eventName);
/// Goes to analytics, when that is up, and always to attribution.
void SendAdRevenue(const services::AdImpression& impression);

}  // namespace TrackingHandle
}  // namespace game
