#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "services/Consent.h"

namespace services {

using namespace engine;

/// The root of the template "ConsentForm".
class ConsentForm : public Component {
public:
    Ref<ui::Button> acceptButton, declineButton;
};

/// Consent that is asked for by the game's own form, once, and kept as a preference.
class LocalConsent : public Consent {
public:
    explicit LocalConsent(bool required) : _required(required) {}

    std::optional<std::string> updateError;  ///< Makes the update fail with this text.

    void Update(const Referable& caller, Done done) override;
    bool CanRequestAds() const override;
    void ShowFormIfRequired(const Referable& caller, Done done) override;

private:
    bool _required;
};

}  // namespace services
