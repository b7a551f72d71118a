/*
 * Drives timed animations by calling a function each frame with an eased progress, either for one
 * tween or for a timeline of them. A `Tween` is the builder: its chained calls write straight into
 * a shared `TweenJob`, which is scheduled as soon as the tween is made. `Tick` adds to the clock,
 * `Play` decides which pass it is in, and `Sample` applies the curve and plays the steps that are
 * due. A tween put into a sequence stops ticking for itself and is sampled by its parent instead.
 * The functions in `tween` wrap object properties in such a job.
 */
#include "engine/async/Tween.h"

#include <optional>
#include <vector>

#include "engine/async/Job.h"
#include "engine/scene/Object.h"

namespace engine {

/// A tween's clock and curve. A sequence is a tween whose progress plays its steps.
class TweenJob : public Job {
public:
    struct Step {
        float begin = 0;
        std::shared_ptr<TweenJob> tween;  ///< None for a callback.
        std::function<void()> callback;
        bool begun = false, done = false;
    };

    TweenJob(const Referable& owner, float seconds, std::function<void(float)> apply)
        : Job(owner), duration(seconds), _apply(std::move(apply)) {}

    void Tick() override {
        // A step was scheduled when it was made, so without this it would also run on its own
        // clock.
        if (nested) return;
        // The frame in which the tween was made adds nothing, as its delta is time from before the
        // tween existed.
        if (Time::Frame() > _firstFrame) _elapsed += Time::Delta(clock);
        try {
            Play();
        } catch (...) {
            // Stopped before rethrowing, so that a failing callback is not called again on the
            // next frame.
            Stop();
            throw;
        }
    }

    // `begin` and the parent's `duration` are worked out here, so a step needs its delay and
    // length set before it is added. In a sequence of 1 s, a step of 0.3 s delayed by 0.2 begins
    // at 1.2 and stretches the sequence to 1.5. `lastBegin` stays at 1, without the delay, so a
    // step joined to it applies only its own.
    void Insert(float at, const std::shared_ptr<TweenJob>& step) {
        step->nested = true;
        lastBegin = at;
        steps.push_back({.begin = at + step->delay, .tween = step});
        duration = std::max(duration, steps.back().begin + step->duration);
    }

    ~TweenJob() override {
        for (const Step& step : steps) {
            // Neither `Tick` nor `Sample` ends a nested step, so its sequence does it here.
            if (step.tween) step.tween->Stop();
        }
    }

    float duration;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int passes = 1;
    Loop loop = Loop::Restart;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float lastBegin = 0;
    bool nested = false;

private:
    // Seconds of tolerance, so that rounding in the summed deltas does not cost an extra frame at
    // the end of a pass or step.
    static constexpr float kSlack = 1e-4f;

    void Play() {
        if (_elapsed < delay) return;
        if (_elapsed - delay + kSlack >= duration) {
            // Each pass is sampled at exactly its end, however far the frame overshot it.
            SamplePass(1);
            if (!IsRunning()) return;
            // `_pass` counts up from 1 here, so `kForever`, which is -1, is never met.
            if (++_pass == passes) {
                Stop();
                if (onComplete) onComplete();
                return;
            }
            // The overshoot carries into the next pass and the delay is waited out only once. With
            // a delay of 0.5 and a duration of 1, an elapsed 1.52 becomes 0.52, which is 0.02 into
            // the new pass. The `max` matters when the slack ended the pass slightly early.
            _elapsed = std::max(delay, _elapsed - duration);
            Rewind();
        }
        SamplePass(Progress(_elapsed - delay));
    }

    // A duration of 0 gives 1 and never reaches the division. The end is exactly 1, which `Sample`
    // relies on when it compares.
    float Progress(float time) const { return time + kSlack >= duration ? 1 : time / duration; }
    // Odd passes of a ping-pong run backward: a progress of 0.25 is sampled as 0.75, before
    // easing.
    void SamplePass(float t) { Sample(loop == Loop::PingPong && _pass % 2 == 1 ? 1 - t : t); }

    void Sample(float t) {
        const float eased = Eased(ease, t);
        if (_apply) _apply(eased);
        // Steps are timed by the eased progress, so a curve on a sequence bends the timing of all
        // its steps.
        const float time = eased * duration;
        for (Step& step : steps) {
            // `IsRunning` is asked for each step, because a callback may have stopped this job
            // midway.
            if (step.done || time + kSlack < step.begin || !IsRunning()) continue;
            step.begun = true;
            if (!step.tween) {
                step.done = true;
                step.callback();
            } else if (step.tween->IsRunning()) {
                const float progress = step.tween->Progress(time - step.begin);
                step.tween->Sample(progress);
                step.done = progress == 1;
                if (step.done && step.tween->onComplete) step.tween->onComplete();
            }
        }
    }

    void Rewind() {
        // Goes backward so that, where several steps move the same property, the earliest one
        // writes last and restores the value the pass began with. Steps that have not begun are
        // left alone, since sampling them would make them read their starting value too soon.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->begun && step->tween && step->tween->IsRunning()) {
                step->tween->Rewind();
                step->tween->Sample(0);
            }
            step->begun = step->done = false;
        }
    }

    std::function<void(float)> _apply;
    int64_t _firstFrame = Time::Frame();
    float _elapsed = 0;
    int _pass = 0;
};

Tween::Tween(const Referable& owner, float seconds, std::function<void(float)> apply)
    : Tween(std::make_shared<TweenJob>(owner, seconds, std::move(apply))) {}

// The base is initialized before `_job`, so `Schedule` still gets the pointer before it is moved.
Tween::Tween(std::shared_ptr<TweenJob> job) : Handle(Schedule(job)), _job(std::move(job)) {}

Tween& Tween::Eased(Ease ease) {
    _job->ease = ease;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    _job->delay = seconds;
    return *this;
}

Tween& Tween::Looped(int passes, Loop loop) {
    _job->passes = passes;
    _job->loop = loop;
    return *this;
}

Tween& Tween::Unscaled() {
    _job->clock = Clock::Real;
    return *this;
}

Tween& Tween::Then(std::function<void()> callback) {
    _job->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Add(const Tween& step) {
    _job->Insert(_job->duration, step._job);
    return *this;
}

Tween& Tween::With(const Tween& step) {
    _job->Insert(_job->lastBegin, step._job);
    return *this;
}

// `With` after a wait begins where the wait began, and `Add` where it ends.
Tween& Tween::Wait(float seconds) {
    _job->lastBegin = _job->duration;
    _job->duration += seconds;
    return *this;
}

Tween& Tween::Call(std::function<void()> callback) {
    // Takes no time and leaves `lastBegin` alone, so a following `With` still pairs with the step
    // before the call.
    _job->steps.push_back({.begin = _job->duration, .callback = std::move(callback)});
    return *this;
}

namespace tween {
namespace {

/// A tween on an object that hands `apply` the value which `read` gave when it began, and the progress.
template <class Read, class Apply>
Tween From(Object& object, Read read, float seconds, Apply apply) {
    using T = std::decay_t<std::invoke_result_t<Read, Object&>>;
    // `from` is filled on the first call and kept, so later passes start from the same value.
    return Tween(object, seconds, [&object, read, apply, from = std::optional<T>()](float t) mutable {
        if (!from) from = std::invoke(read, object);
        apply(*from, t);
    });
}

}  // namespace

Tween Sequence(const Referable& owner) {
    // Linear, so that the times of the steps are true seconds.
    return Tween(owner, 0, nullptr).Eased(Ease::Linear);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
    return From(object, &Object::LocalPosition, seconds,
                [&object, to](Vec3 from, float t) { object.SetLocalPosition(glm::mix(from, to, t)); });
}

Tween MoveY(Object& object, float to, float seconds) {
    return From(object, &Object::Position, seconds, [&object, to](Vec3 from, float t) {
        // The other two axes are read afresh each frame, so that something else may move the
        // object sideways meanwhile.
        const Vec3 now = object.Position();
        object.SetPosition({now.x, glm::mix(from.y, to, t), now.z});
    });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return From(object, &Object::LocalScale, seconds,
                [&object, to](Vec3 from, float t) { object.SetLocalScale(glm::mix(from, to, t)); });
}

Tween LocalRotate(Object& object, Quat to, float seconds) {
    return From(object, &Object::LocalRotation, seconds,
                [&object, to](Quat from, float t) { object.SetLocalRotation(glm::slerp(from, to, t)); });
}

Tween Spin(Object& object, Vec3 toAngles, float seconds) {
    return From(object, &Object::LocalRotation, seconds, [&object, toAngles](Quat from, float t) {
        object.SetLocalRotation(Euler(glm::mix(EulerAngles(from), toAngles, t)));
    });
}

Tween Jump(Object& object, Vec3 to, float height, float seconds) {
    return From(object, &Object::Position, seconds, [&object, to, height](Vec3 from, float t) {
        // The parabola is 0 at both ends and peaks at `height` when t is 0.5.
        object.SetPosition(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
    });
}

Tween PunchScale(Object& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    // A whole number of half waves ends the sine at 0; at least two give one swing each way.
    const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
    const auto wobble = [&object, amount, swings, elasticity](Vec3 from, float t) {
        const float wave = std::sin(kPi * swings * t) * (1 - t);
        // A backward swing shrinks in proportion, so that a large punch never turns the object inside out.
        object.SetLocalScale(wave >= 0 ? from + amount * wave : from / (1.f - amount * wave * elasticity));
    };
    return From(object, &Object::LocalScale, seconds, wobble).Eased(Ease::Linear);
}

}  // namespace tween
}  // namespace engine
