#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

/// Space is x right, y up, z forward. Angles are degrees, and yaw turns clockwise seen from above.
/// GLM leaves a default-constructed vector uninitialised, so members are written `Vec3 position{};`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends from `a` to `b`; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

template <class Vec>
float Length(const Vec& v) {
    return glm::length(v);
}
template <class Vec>
float LengthSquared(const Vec& v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
inline float DistanceSquared(Vec3 a, Vec3 b) {
    return LengthSquared(a - b);
}

/// The unit vector of `v`, or zero when `v` is no longer than 1e-5.
template <class Vec>
Vec Normalized(const Vec& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec(0);
}

/// `v` on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Steps from `from` toward `to` by at most `step`, never past it.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The shorter turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Critically damped approach to `target`; `velocity` carries over from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// (pitch, yaw, roll), each in -180..180.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The upright rotation whose forward is `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}
inline Vec3 YawDirection(float yaw) {
    return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
}

/// Scale, then rotate, then translate.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// What is left of `pieces` outside `hole`, in rectangles that meet without overlapping.
std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& hole);

}  // namespace engine
