#pragma once

#include <functional>
#include <string>

namespace services {

/// The remote-configuration service. Each operation finishes in a later frame, whether it succeeded or not.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Always fetches afresh.
    virtual void Fetch(std::function<void()> done) = 0;
    /// Puts what was fetched in force; after a failed fetch, the values that were activated last.
    virtual void Activate(std::function<void()> done) = 0;
    /// A value as text; empty for a key that the service does not hold.
    virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace services
