#pragma once

#include "game/core/Singleton.h"

/// The user's permissions for ads and tracking. They are asked for and recorded, but nothing waits for them.
namespace game {

/// Asks the consent platform for the user's status and has it show its form where one is required.
class GoogleMobileAdsConsentController : public Singleton<GoogleMobileAdsConsentController> {
public:
    bool umpReady = false;  ///< Ads may be requested under the user's consent.

    void InitUMP();

protected:
    void Start() override { InitUMP(); }

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormResult(const std::optional<std::string>& error);
};

/// The tracking-permission prompt. This platform has none, so permission is granted at once.
class AppTrackingTransparencyController : public Singleton<AppTrackingTransparencyController> {
public:
    bool AttReady = false;
    bool AttAuthorized = false;
    Signal<bool> OnATTCompleted;

protected:
    void Start() override;

private:
    static constexpr float Timeout = 3.0f;  ///< Seconds that a prompt may take; not read, as there is none.
};

}  // namespace game
