/*
 * Measures how capsules, rounded boxes and triangles meet. `Nearest` picks the `NearestTo` for the
 * kind of shape, which finds the closest pair of points between the capsule's inner segment and
 * the shape and takes off the radii at the end. `Sweep` and `Cast` hand that first contact to
 * `Advance`, which moves the capsule and calls `Nearest` again until the two touch. `Overlap`
 * reuses `Nearest` where a radius is involved, and compares shadows where both shapes are
 * flat-faced.
 */
#include "engine/physics/Convex.h"

#include <limits>

namespace engine::physics {
namespace {

constexpr float kTouching = 1e-3f;  ///< A gap this small is no gap.
constexpr float kNoDirection = 1e-4f;

struct PointPair {
    Vec3 onSegment;
    Vec3 onShape;
};

/// The distance to a convex shape has one minimum along a segment, so halving on its slope finds it.
template <class ClosestPoint>
PointPair ClosestPair(Vec3 a, Vec3 b, ClosestPoint closest) {
    // Eighteen halvings leave 1/262144 of the segment, or 0.0004 units on one that is 100 units
    // long.
    constexpr int kHalvings = 18;
    const auto at = [&](float t) {
        const Vec3 point = a + (b - a) * t;
        return PointPair{point, closest(point)};
    };
    // This is half the derivative of the squared distance by t, so its sign alone tells on which
    // side of the point the minimum lies.
    const auto slope = [&](const PointPair& pair) { return glm::dot(pair.onSegment - pair.onShape, b - a); };

    // The ends come first. A sphere, whose ends are equal, has slope zero and returns here without
    // any halving.
    PointPair pair = at(0);
    if (slope(pair) >= 0) return pair;
    pair = at(1);
    if (slope(pair) < 0) return pair;
    float low = 0, high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (slope(at(middle)) < 0 ? low : high) = middle;
    }
    return at(high);
}

Vec3 FaceNormal(const Triangle& triangle) {
    return Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
}

Vec3 ClosestOnTriangle(Vec3 point, const Triangle& triangle, Vec3 normal) {
    std::optional<Vec3> onEdge;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 from = triangle[i], edge = triangle[(i + 1) % 3] - from;
        // The sign is right only for the normal that `FaceNormal` gives for this order of corners.
        // An edge without length gives zero and is skipped, so the division below does not meet
        // it.
        if (glm::dot(glm::cross(edge, point - from), normal) >= 0) continue;
        const Vec3 candidate = from + edge * Clamp01(glm::dot(point - from, edge) / LengthSquared(edge));
        if (!onEdge || DistanceSquared(point, candidate) < DistanceSquared(point, *onEdge)) onEdge = candidate;
    }
    return onEdge.value_or(point - normal * glm::dot(point - triangle[0], normal));
}

/// The shortest way out of a box at the origin for a segment that reaches into it.
Contact WayOut(Vec3 a, Vec3 b, Vec3 inside, Vec3 halfSize) {
    Contact best{.distance = -std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            // The deeper end decides how far the segment must move. With half size 1 and a segment
            // along x from 0.5 to 3, the +x face gives 0.5 - 1 = -0.5, the -x face -3 - 1 = -4 and
            // the others -1, so +x wins.
            const float gap = std::min(a[axis] * side, b[axis] * side) - halfSize[axis];
            if (gap <= best.distance) continue;
            best = {.point = inside, .distance = gap};
            best.point[axis] = halfSize[axis] * side;
            best.normal[axis] = side;
        }
    }
    return best;
}

Contact NearestTo(const Capsule& capsule, const RoundedBox& box) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 a = toLocal * (capsule.a - box.centre), b = toLocal * (capsule.b - box.centre);
    const auto [onSegment, onBox] =
        ClosestPair(a, b, [&](Vec3 p) { return glm::clamp(p, -box.halfSize, box.halfSize); });
    const float gap = Distance(onSegment, onBox);
    const Contact local =
        gap > kNoDirection ? Contact{onBox, (onSegment - onBox) / gap, gap} : WayOut(a, b, onBox, box.halfSize);
    // The box's radius moves the point out to the rounded surface, and both radii shorten the gap:
    // 2 between the cores, with radii 0.5 and 0.3, leaves 1.2.
    return {box.centre + box.rotation * (local.point + local.normal * box.radius), box.rotation * local.normal,
            local.distance - box.radius - capsule.radius};
}

Contact NearestTo(const Capsule& capsule, const Triangle& triangle) {
    Vec3 normal = FaceNormal(triangle);
    // The search needs the normal that fits the order of the corners, so it has to finish before
    // the flip below.
    const auto [onSegment, onTriangle] =
        ClosestPair(capsule.a, capsule.b, [&](Vec3 p) { return ClosestOnTriangle(p, triangle, normal); });
    const float gap = Distance(onSegment, onTriangle);
    if (gap > kTouching) return {onTriangle, (onSegment - onTriangle) / gap, gap - capsule.radius};

    // The segment pierces the face: it leaves by the side that most of it is on.
    if (glm::dot((capsule.a + capsule.b) / 2.f - onTriangle, normal) < 0) normal = -normal;
    const float depth = std::min(glm::dot(capsule.a - onTriangle, normal), glm::dot(capsule.b - onTriangle, normal));
    return {onTriangle, normal, depth - capsule.radius};
}

std::array<Vec3, 3> Edges(const RoundedBox& box) {
    return {box.rotation * kRight, box.rotation * kUp, box.rotation * kForward};
}

std::array<Vec3, 3> Edges(const Triangle& triangle) {
    return {triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
}

/// The interval that a shape covers along a unit axis.
Vec2 Shadow(const RoundedBox& box, Vec3 axis) {
    const float reach = glm::dot(glm::abs(glm::conjugate(box.rotation) * axis), box.halfSize) + box.radius;
    return glm::dot(box.centre, axis) + Vec2(-reach, reach);
}

Vec2 Shadow(const Triangle& triangle, Vec3 axis) {
    const auto [low, high] =
        std::minmax({glm::dot(triangle[0], axis), glm::dot(triangle[1], axis), glm::dot(triangle[2], axis)});
    return {low, high};
}

/// Two flat-faced shapes are apart exactly when their shadows are, on an axis that is square to two of their edges.
template <class Shape>
bool ShadowsOverlap(const RoundedBox& box, const Shape& shape) {
    const auto own = Edges(box), other = Edges(shape);
    const std::array edges{own[0], own[1], own[2], other[0], other[1], other[2]};
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            // Two edges of one shape give a face normal; one edge of each covers edge against
            // edge. Parallel edges have no cross product, and on a zero axis both shadows are 0
            // and show no gap.
            const Vec3 axis = Normalized(glm::cross(edges[i], edges[j]));
            const Vec2 first = Shadow(box, axis), second = Shadow(shape, axis);
            if (first.x > second.y || second.x > first.y) return false;
        }
    }
    return true;
}

/// Advances to the plane that separates the two, again and again; that never overshoots, and meets a face in one go.
std::optional<Contact> Advance(const Capsule& capsule, Vec3 direction, float distance, const Convex& shape,
                               Contact contact) {
    constexpr int kMostAdvances = 24;
    float travelled = 0;
    for (int i = 0; i < kMostAdvances; ++i) {
        // The share of each unit travelled that closes the gap: at 60 degrees to the normal it is
        // 0.5, so a gap of 1 takes 2 units of travel.
        const float approach = -glm::dot(direction, contact.normal);
        // This comes before the test for touching, so that a capsule in contact can still slide
        // along the shape or move away.
        if (approach < kNoDirection) return std::nullopt;
        if (contact.distance < kTouching) break;
        travelled += contact.distance / approach;
        if (travelled > distance) return std::nullopt;
        const Vec3 approachedSide = contact.normal;
        contact = Nearest(capsule.Moved(direction * travelled), shape);
        // A ray ends on the surface itself, where the nearest point tells no direction.
        if (contact.distance + capsule.radius < kTouching) {
            const auto* box = std::get_if<RoundedBox>(&shape);
            // At zero distance a triangle's normal depends on the side to which rounding put the
            // point, so the side it came from is kept. A box's normal is replaced only if it does
            // not face the motion.
            if (!box || glm::dot(direction, contact.normal) >= 0) contact.normal = approachedSide;
            break;
        }
    }
    contact.distance = travelled;
    return contact;
}

}  // namespace

Capsule RoundedBox::AsCapsule() const {
    const Vec3 reach = rotation * halfSize;
    return {centre - reach, centre + reach, radius};
}

Bounds BoundsOf(const Convex& shape) {
    return std::visit(
        [](const auto& kind) {
            const Vec2 x = Shadow(kind, kRight), y = Shadow(kind, kUp), z = Shadow(kind, kForward);
            return Bounds{{x.x, y.x, z.x}, {x.y, y.y, z.y}};
        },
        shape);
}

Contact Nearest(const Capsule& capsule, const Convex& shape) {
    return std::visit([&](const auto& kind) { return NearestTo(capsule, kind); }, shape);
}

std::optional<Contact> Sweep(const Capsule& capsule, Vec3 direction, float distance, const Convex& shape) {
    return Advance(capsule, direction, distance, shape, Nearest(capsule, shape));
}

std::optional<Contact> Cast(const Ray& ray, float radius, float distance, const Convex& shape) {
    const Capsule sphere{ray.origin, ray.origin, radius};
    const Contact start = Nearest(sphere, shape);
    // A start deeper than the tolerance is inside and finds nothing; one on the surface can still
    // hit.
    return start.distance < -kTouching ? std::nullopt : Advance(sphere, ray.direction, distance, shape, start);
}

bool Overlap(const RoundedBox& box, const Convex& shape) {
    if (box.radius > 0) return Nearest(box.AsCapsule(), shape).distance <= 0;
    // Swaps the two so that the rounded one becomes the capsule; the test above then ends the
    // recursion.
    if (const auto* other = std::get_if<RoundedBox>(&shape); other && other->radius > 0) return Overlap(*other, box);
    return std::visit([&](const auto& kind) { return ShadowsOverlap(box, kind); }, shape);
}

Vec3 TopNormal(const Contact& contact, const Convex& shape) {
    constexpr float kInward = 0.02f, kUpward = 0.05f;
    // The probe sits just inside and above the edge. For a step's edge at (1, 1, 0) and a normal
    // leaning to +x it is (0.98, 1.05, 0), which is nearest to the tread, so the normal points
    // straight up.
    const Vec3 probe = contact.point - Normalized(Flat(contact.normal)) * kInward + kUp * kUpward;
    return Nearest({probe, probe}, shape).normal;
}

}  // namespace engine::physics
