#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/core/Bounds.h"

/// The geometry under queries, triggers, characters and the navigation bake. It is worked out in closed form, because
/// iterative solvers lose their precision on floors that are hundreds of units wide.
namespace engine::physics {

/// All points within `radius` of a segment. Equal ends make a sphere, and a sphere without a radius a point.
struct Capsule {
    Vec3 a{};
    Vec3 b{};
    float radius = 0;

    Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Capsule Grown(float margin) const { return {a, b, radius + margin}; }
    Bounds GetBounds() const { return Bounds{glm::min(a, b), glm::max(a, b)}.Grown(radius); }
};

/// All points within `radius` of a box. It has either no radius, or no width and depth: a capsule or a sphere.
struct RoundedBox {
    Vec3 centre{};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{};
    float radius = 0;

    Capsule AsCapsule() const;
    bool operator==(const RoundedBox&) const = default;
};

using Triangle = std::array<Vec3, 3>;
using Convex = std::variant<RoundedBox, Triangle>;

/// Where a capsule meets, or is nearest to, a shape.
struct Contact {
    Vec3 point{};        ///< On the shape.
    Vec3 normal{};       ///< Out of the shape.
    float distance = 0;  ///< The gap, negative for an overlap; from `Sweep`, the way travelled.
};

Bounds BoundsOf(const Convex& shape);
Contact Nearest(const Capsule& capsule, const Convex& shape);
/// The first touch of a capsule that moves along a unit direction. One that touches already is stopped, at distance
/// zero, only when it moves further in.
std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float distance, const Convex& shape);
/// As `Sweep`, for a sphere or a ray, but passes through a shape that it begins inside.
std::optional<Contact> Cast(const Ray& ray, float radius, float distance, const Convex& shape);
bool Overlap(const RoundedBox& box, const Convex& shape);
/// The normal of the face on top of a contact. On the edge of a step it is the tread's, while the contact's own leans.
Vec3 TopNormal(const Contact& contact, const Convex& shape);

}  // namespace engine::physics
