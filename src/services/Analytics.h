/*
 * Declares what the game needs of an analytics service: a check of its dependencies, a switch for
 * collection, user properties and events with named parameters.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace services {

enum class DependencyStatus { Available, UnavailableOther };

// Any status but `Available` gets the second name, so a new enumerator needs a case of its own
// here.
constexpr const char* NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

struct EventParameter {
    std::string name;
    // Whole numbers travel as doubles, which hold them exactly up to 2^53.
    std::variant<std::string, double> value;
};

/// The analytics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `done` runs in a later frame, if `caller` is still there.
    virtual void CheckDependencies(const engine::Referable& caller, std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace services
