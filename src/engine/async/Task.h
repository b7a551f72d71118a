#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Job.h"

/// Frame routines and awaitable tasks.
///
///     Routine Door::Swing() {
///         co_await Seconds(2);
///         Open();
///     }
///     _swing = StartRoutine(Swing());
///
/// GCC 12 frees some temporaries of a `co_await` expression twice. So write named coroutine functions that take their
/// parameters by value, await once per statement, and let a lambda inside an await capture only `this`, references,
/// numbers and `Ref`s.
namespace engine {

/// The job that runs one chain of tasks awaiting one another.
class TaskRunner : public Job {
public:
    using Job::Job;

    /// Leaves `coroutine` asleep until `isReady` holds.
    void Park(std::coroutine_handle<> coroutine, std::function<bool()> isReady);
    void Tick() override;

private:
    std::coroutine_handle<> _parked;
    std::function<bool()> _isReady;
};

namespace detail {

struct PromiseBase {
    struct Finish : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().Successor();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    std::coroutine_handle<> Successor() noexcept;

    TaskRunner* runner = nullptr;
    std::coroutine_handle<> awaiting;
    std::exception_ptr error;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine that yields a `T`. It begins when it is awaited or launched; its failure is raised in whoever awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Task() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        _coroutine.promise().runner = awaiting.promise().runner;
        _coroutine.promise().awaiting = awaiting;
        return _coroutine;
    }
    T await_resume() {
        if (const auto& error = _coroutine.promise().error) std::rethrow_exception(error);
        return _coroutine.promise().Take();
    }

private:
    friend Handle Launch(const Referable& owner, Task<> task);

    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<>;

/// Runs `task` up to its first wait, and on from there in later frames. A failure that nobody awaits is a fault.
Handle Launch(const Referable& owner, Task<> task);

/// Begins the tasks in order and ends when all have; the first failure is raised as soon as it happens.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Something to `co_await`: a condition that is tested once a frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return _isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().runner->Park(coroutine, std::move(_isOver));
    }
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

Wait Seconds(float seconds, Clock clock = Clock::Game);
inline Wait RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}
Wait Frames(int count);
inline Wait NextFrame() {
    return Frames(1);
}
/// Does not wait at all when the condition already holds.
template <class Condition>
Wait Until(Condition condition) {
    return Wait(std::move(condition));
}

}  // namespace engine
