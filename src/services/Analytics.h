#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

enum class DependencyStatus { Available, UnavailableOther };

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// The analytics service. Results arrive in a later frame.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace services
