/*
 * Keeps the run's jobs in one list, ticks them by turns and frees the ended ones in a separate
 * sweep. Stopping a job only marks it, so the list never shrinks during a pass.
 */
#include "engine/async/Job.h"

#include <optional>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct Jobs : std::vector<std::shared_ptr<Job>> {};

class Timer : public Job {
public:
    Timer(const Referable& owner, Deadline due, std::optional<float> interval, std::function<void()> callback)
        : Job(owner), _due(due), _interval(interval), _callback(std::move(callback)) {}

    void Tick() override {
        if (!_due.HasPassed()) return;
        if (_interval) {
            // Counts from the due time, not from now, so lateness does not add up. After a long
            // frame the missed calls follow one per frame. Rescheduling or stopping comes before
            // the callback, so a throw cannot undo it.
            _due.Postpone(*_interval);
        } else {
            Stop();
        }
        _callback();
    }

private:
    Deadline _due;
    std::optional<float> _interval;
    std::function<void()> _callback;
};

}  // namespace

bool Deadline::HasPassed() const {
    constexpr double kSlack = 1e-4;  // Sixty frames of 1/60 s must count as a second.
    // The frame test keeps a delay of 0 from firing in the frame that set it.
    return Time::Frame() > _frame && Time::Now(_clock) + kSlack >= _time;
}

Handle Schedule(std::shared_ptr<Job> job) {
    return Handle(RunLocal<Jobs>().emplace_back(std::move(job)));
}

Handle After(const Referable& owner, float seconds, std::function<void()> callback, Clock clock) {
    return Schedule(std::make_shared<Timer>(owner, Deadline(seconds, clock), std::nullopt, std::move(callback)));
}

Handle Repeat(const Referable& owner, float first, float interval, std::function<void()> callback) {
    return Schedule(std::make_shared<Timer>(owner, Deadline(first, Clock::Game), interval, std::move(callback)));
}

void TickJobs(bool (*goOn)()) {
    const Jobs& jobs = RunLocal<Jobs>();
    // Goes by index because a tick may schedule more jobs and so move the vector's storage.
    for (size_t i = 0; i < jobs.size() && goOn(); ++i) {
        Job& job = *jobs[i];
        if (job.IsRunning()) Guarded([&] { job.Tick(); });
    }
}

void SweepJobs() {
    // The ended jobs die only after the list is whole again, since a routine's locals may start or stop others.
    Jobs ended;
    std::erase_if(RunLocal<Jobs>(), [&](const auto& job) {
        if (job->IsRunning()) return false;
        ended.push_back(job);
        return true;
    });
}

}  // namespace engine
