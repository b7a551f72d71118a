#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace services {

/// The consent platform. Results arrive in a later frame, if `caller` is still there.
class Consent {
public:
    /// Gets the text of an error, or nothing on success.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual void Update(const engine::Referable& caller, Done done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void ShowFormIfRequired(const engine::Referable& caller, Done done) = 0;
};

}  // namespace services
