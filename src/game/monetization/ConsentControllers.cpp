/*
 * Asks the consent provider for the user's status, then for a form if ads may not be requested
 * yet. `umpReady` is rewritten after each step. The tracking controller has nothing to ask and
 * reports success from Start.
 */
#include "game/monetization/ConsentControllers.h"

#include "engine/core/Log.h"
#include "services/Providers.h"

namespace game {

void GoogleMobileAdsConsentController::InitUMP() {
    log::Info("UMP Initializing...");
    services::TheProviders().consent->Update(*this, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void GoogleMobileAdsConsentController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    services::Consent& consent = *services::TheProviders().consent;
    // An error counts as not ready, whatever CanRequestAds would say, and ends the flow before the
    // form.
    umpReady = !error && consent.CanRequestAds();
    if (error) return log::Error("UMP Update Error: {}", *error);
    if (umpReady) return log::Info("UMP: Non-EU or already consented → READY");
    consent.ShowFormIfRequired(*this, [this](const auto& formError) { OnConsentFormResult(formError); });
}

void GoogleMobileAdsConsentController::OnConsentFormResult(const std::optional<std::string>& error) {
    umpReady = !error && services::TheProviders().consent->CanRequestAds();
    if (error) return log::Error("UMP Form Error: {}", *error);
    log::Info("UMP Result → umpReady = {}", umpReady ? "True" : "False");
}

void AppTrackingTransparencyController::Start() {
    // Both flags are set before the signal, so a listener that reads them sees the final values.
    AttReady = AttAuthorized = true;
    OnATTCompleted.Emit(true);
}

}  // namespace game
