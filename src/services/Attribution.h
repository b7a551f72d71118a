/*
 * Declares an interface that reports events by token, and ad revenue as a record.
 */
#pragma once

#include <optional>
#include <string>

namespace services {

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    // Empty when the ad was shown without a named placement.
    std::optional<std::string> placement;
};

/// The attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
