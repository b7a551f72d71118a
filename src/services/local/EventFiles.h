#pragma once

#include "services/Analytics.h"
#include "services/Attribution.h"

/// Analytics and attribution that stay on the device: one JSON line for each event, in the data folder.
namespace services {

/// Writes analytics.jsonl, while collection is enabled.
class FileAnalytics : public Analytics {
public:
    DependencyStatus status = DependencyStatus::Available;  ///< What the dependency check reports.

    void CheckDependencies(const engine::Referable& caller, std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    bool _collecting = false;
};

/// Writes attribution.jsonl.
class FileAttribution : public Attribution {
public:
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
};

}  // namespace services
