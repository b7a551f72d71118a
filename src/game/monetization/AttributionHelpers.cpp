/*
 * Forwards ad revenue and event tokens to the attribution provider, writes a milestone to the log,
 * and holds an object's children inactive until MAXManager is up. The revenue report takes its
 * figures from the impression, while its source and currency are fixed.
 */
#include "game/monetization/AttributionHelpers.h"

#include "engine/core/Log.h"
#include "game/monetization/MAXManager.h"
#include "services/Providers.h"

namespace game {

void AdjustHelper::SendAdRevenue(const services::AdImpression& impression) {
    services::TheProviders().attribution->TrackAdRevenue({.source = "applovin_max_sdk",
                                                          .revenue = impression.revenue,
                                                          .currency = "USD",
                                                          .network = impression.network,
                                                          .unit = impression.revenuePrecision,
                                                          .placement = impression.placement});
}

void AdjustHelper::LogAdjust(const std::string& eventToken) {
    services::TheProviders().attribution->TrackEvent(eventToken);
}

void AnalyticHelper::FirstOpenEvent() const {
    log::Info("FirstOpenEvent ===========>>>>>>>>>>>>>>");
}

void MMPHelper::Start() {
    StartRoutine(HoldChildrenBack());
}

Routine MMPHelper::HoldChildrenBack() {
    SetChildrenActive(false);
    // The routine is suspended here until IsUp returns true; until then the children stay
    // inactive.
    co_await Until(&MAXManager::IsUp);
    SetChildrenActive(true);
}

void MMPHelper::SetChildrenActive(bool active) {
    // Walks a copy of the child list, because activating a child can run code that adds or removes
    // siblings.
    for (Object* child : std::vector(GetObject().Children())) child->SetActive(active);
}

}  // namespace game
