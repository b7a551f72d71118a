#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {

/// An activity that gets a turn in every frame, after the updates: a timer, a routine or a tween.
class Job : public Activity {
public:
    using Activity::Activity;
    virtual void Tick() = 0;
};

Handle Schedule(std::shared_ptr<Job> job);

/// Calls `callback` once, after `seconds` and no sooner than the next frame.
Handle After(const Referable& owner, float seconds, std::function<void()> callback, Clock clock = Clock::Game);
/// Calls `callback` after `first` seconds of game time and then every `interval`, also after it has thrown.
Handle Repeat(const Referable& owner, float first, float interval, std::function<void()> callback);

/// A moment in a later frame.
class Deadline {
public:
    Deadline(float seconds, Clock clock) : _clock(clock), _time(Time::Now(clock) + seconds), _frame(Time::Frame()) {}

    bool HasPassed() const;
    void Postpone(float seconds) { _time += seconds; }

private:
    Clock _clock;
    double _time;
    int64_t _frame;
};

/// Gives every job its turn, in the order they were scheduled, for as long as `goOn` holds. Called by the engine.
void TickJobs(bool (*goOn)());
/// Frees the jobs that have ended. Called by the engine.
void SweepJobs();

}  // namespace engine
