#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

/// The consent platform. Results arrive in a later frame.
class Consent {
public:
    /// Gets the text of an error, or nothing on success.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual void Update(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
};

}  // namespace services
