#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

/// Something that goes on until it is stopped or its owner is destroyed: a subscription, timer, routine or tween.
class Activity {
public:
    explicit Activity(const Referable& owner) : _owner(owner) {}
    virtual ~Activity() = default;

    bool IsRunning() const { return static_cast<bool>(_owner); }
    void Stop() { _owner = nullptr; }

private:
    Ref<const Referable> _owner;
};

/// Names an activity, to stop it early. Dropping or overwriting a handle leaves its activity running.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Activity> activity) : _activity(std::move(activity)) {}

    bool IsRunning() const;
    /// Safe on an empty or finished handle, and from inside the activity itself.
    void Stop() const;
    /// Stops the present activity and names `next` instead.
    void Replace(Handle next);

private:
    std::weak_ptr<Activity> _activity;
};

}  // namespace engine
