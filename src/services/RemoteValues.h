#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace services {

/// The remote-configuration service. Each operation finishes in a later frame, whether it succeeded or not; `done`
/// runs if `caller` is still there.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Always fetches afresh.
    virtual void Fetch(const engine::Referable& caller, std::function<void()> done) = 0;
    /// Puts what was fetched in force; after a failed fetch, the values that were activated last.
    virtual void Activate(const engine::Referable& caller, std::function<void()> done) = 0;

    /// A value as text; empty for a key that the service does not hold.
    virtual std::string Text(const std::string& key) const = 0;
    /// False for an empty text. Throws for one that is not a word for yes or no.
    bool Boolean(const std::string& key) const;
    /// Truncated toward zero. Throws unless the text is a number that fits.
    int Integer(const std::string& key) const;
};

}  // namespace services
