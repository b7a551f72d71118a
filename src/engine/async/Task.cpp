/*
 * Drives coroutines from the job list. Launch runs a task up to its first wait, which parks the
 * innermost coroutine in the runner; Tick resumes it once its condition holds, and Successor
 * passes control back to the awaiting task or ends the runner.
 */
#include "engine/async/Task.h"

#include "engine/core/Fault.h"

namespace engine {
namespace {

/// Keeps the outermost task, whose frame keeps all those that it awaits.
struct OwningRunner : TaskRunner {
    OwningRunner(const Referable& owner, Task<> outermost) : TaskRunner(owner), task(std::move(outermost)) {}
    Task<> task;
};

/// Owns the branches of a `WhenAll`, so that they end when it does.
struct Join : Referable {
    size_t pending = 0;
    std::exception_ptr error;
};

Task<> RunBranch(Task<> task, Ref<Join> join) {
    try {
        co_await task;
    } catch (...) {
        if (!join->error) join->error = std::current_exception();
    }
    --join->pending;
}

}  // namespace

void TaskRunner::Park(std::coroutine_handle<> coroutine, std::function<bool()> isReady) {
    _parked = coroutine;
    _isReady = std::move(isReady);
}

void TaskRunner::Tick() {
    try {
        // A condition that throws would throw again every frame, so the runner stops first.
        if (!_parked || !_isReady()) return;
    } catch (...) {
        Stop();
        throw;
    }
    // Emptied before resuming, because the coroutine may park itself again during the call.
    std::exchange(_parked, {}).resume();
}

std::coroutine_handle<> detail::PromiseBase::Successor() noexcept {
    // The awaiting task raises the error itself; without one to go on, it is reported below.
    if (awaiting && runner->IsRunning()) return awaiting;
    runner->Stop();
    if (error) Guarded([&] { std::rethrow_exception(error); });
    return std::noop_coroutine();
}

Handle Launch(const Referable& owner, Task<> task) {
    // Taken before the task is moved from, which empties its handle.
    const auto coroutine = task._coroutine;
    const auto runner = std::make_shared<OwningRunner>(owner, std::move(task));
    coroutine.promise().runner = runner.get();
    Handle handle = Schedule(runner);
    coroutine.resume();
    return handle;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    Join join;
    join.pending = tasks.size();
    for (Task<>& task : tasks) Launch(join, RunBranch(std::move(task), join));
    // With no tasks, pending is 0 and this does not wait.
    co_await Until([&join] { return join.pending == 0 || join.error; });
    if (join.error) std::rethrow_exception(join.error);
}

Wait Seconds(float seconds, Clock clock) {
    return Wait([due = Deadline(seconds, clock)] { return due.HasPassed(); });
}

Wait Frames(int count) {
    return Wait([due = Time::Frame() + count] { return Time::Frame() >= due; });
}

}  // namespace engine
