/*
 * Holds the longer pieces of the engine's maths: angles, spring damping, rotations and cutting
 * rectangles. The three `SmoothDamp` functions share one template, and the angles follow the
 * pitch, yaw and roll order set by `Euler`, which `EulerAngles` undoes.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

// Positive when the result lies beyond the target: from 0 to 10, a result of 11 gives 10, and 9
// gives -10.
float Overshoot(float current, float target, float result) {
    return (target - current) * (result - target);
}
float Overshoot(Vec3 current, Vec3 target, Vec3 result) {
    return glm::dot(target - current, result - target);
}

/// The exact solution of a critically damped spring over one step, stopped at its target.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a smooth time of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * frequency) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, offset and drift are both
    // -10 and the decay is 0.368, so the result is 2.64 and the velocity 7.36.
    const T result = target + (offset + drift) * decay;
    if (Overshoot(current, target, result) > 0) {
        velocity = T(0);
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return result;
}

}  // namespace

float DeltaAngle(float from, float to) {
    // The remainder from the nearest whole turn: 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.f);
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the target's equivalent nearest to `current`, so 350 toward 10 heads for 370. The
    // result is not wrapped back.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const float half = Radians(degrees) / 2;
    return {std::cos(half), Normalized(axis) * std::sin(half)};
}

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first, so the roll is applied before the pitch and the yaw.
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    // The horizontal part of forward shrinks to 0 as the view nears straight up or down, where its
    // yaw can no longer be read.
    const float level = Length(Flat(forward));
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is given as yaw.
    if (level < 1e-4f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    // Both heights carry the same factor, the cosine of the pitch, which cancels and leaves the
    // roll.
    return {pitch, YawOf(forward), Degrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
    if (Length(direction) <= 1e-5f) return kNoRotation;
    return Euler(Degrees(std::atan2(-direction.y, Length(Flat(direction)))), YawOf(direction), 0);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Each column is a rotated axis times its own scale, which amounts to scaling before rotating.
    return {Vec4(rotation * kRight * scale.x, 0), Vec4(rotation * kUp * scale.y, 0),
            Vec4(rotation * kForward * scale.z, 0), Vec4(position, 1)};
}

std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        // Touching edges do not count as overlap, so such a piece is kept whole.
        if (!piece.Overlaps(hole)) {
            left.push_back(piece);
            continue;
        }
        // The overlap splits the piece into strips: below and above at full width, left and right
        // only as high as the overlap, so none cover each other. A 10 by 10 piece with a 2 by 2
        // hole in its middle leaves two of 10 by 4 and two of 4 by 2.
        const Vec2 low = glm::max(piece.min, hole.min), high = glm::min(piece.max, hole.max);
        for (const Rect& rest :
             {Rect{piece.min, {piece.max.x, low.y}}, Rect{{piece.min.x, high.y}, piece.max},
              Rect{{piece.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {piece.max.x, high.y}}}) {
            // Where the hole reaches an edge of the piece, that strip has no size and is dropped.
            if (rest.Size().x > 0 && rest.Size().y > 0) left.push_back(rest);
        }
    }
    return left;
}

}  // namespace engine
