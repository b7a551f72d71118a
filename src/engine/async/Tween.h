#pragma once

#include <functional>

#include "engine/async/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class TweenJob;

enum class Loop { Restart, PingPong };
inline constexpr int kForever = -1;

/// A running animation, set up by chained calls and kept as a `Handle`. It ends with its owner; stopping it leaves
/// things as they are. A tween eases by `OutQuad` and counts game time unless it is told otherwise.
///
///     _hop.Replace(tween::Sequence(*this)
///         .Add(tween::MoveY(body, y + 3.5f, 0.3f))
///         .Add(tween::MoveY(body, y, 0.1f).Eased(Ease::InQuad)));
class Tween : public Handle {
public:
    /// Calls `apply` every frame with the eased progress, 0 to 1.
    Tween(const Referable& owner, float seconds, std::function<void(float)> apply);

    Tween& Eased(Ease ease);
    Tween& Delayed(float seconds);
    Tween& Looped(int passes = kForever, Loop loop = Loop::Restart);
    Tween& Unscaled();
    /// Runs when the last pass is complete.
    Tween& Then(std::function<void()> callback);

    /// For sequences. A step plays once in each pass of its sequence, on the sequence's clock.
    Tween& Add(const Tween& step);
    /// Adds a step that begins together with the one added last.
    Tween& With(const Tween& step);
    Tween& Wait(float seconds);
    Tween& Call(std::function<void()> callback);

private:
    explicit Tween(std::shared_ptr<TweenJob> job);

    std::shared_ptr<TweenJob> _job;
};

/// Each of these reads its starting value when it begins to play. Those on an object are owned by that object.
namespace tween {

/// An empty timeline, with no easing of its own.
Tween Sequence(const Referable& owner);

Tween LocalMove(Object& object, Vec3 to, float seconds);
/// Changes only the height in the world.
Tween MoveY(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);
inline Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
/// Turns to a local rotation by the shorter way.
Tween LocalRotate(Object& object, Quat to, float seconds);
/// Turns to local Euler angles by the whole difference, so that a yaw of 720 is two turns.
Tween Spin(Object& object, Vec3 toAngles, float seconds);
/// One hop of `height` that lands on a point in the world.
Tween Jump(Object& object, Vec3 to, float height, float seconds);
/// Swells by `amount` and springs back in a fading wobble of `vibrato` swings a second. `elasticity` is how far the
/// swings go below the starting scale, 0 to 1.
Tween PunchScale(Object& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace tween
}  // namespace engine
