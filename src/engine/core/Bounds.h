/*
 * Keeps a box as its lowest and highest corners and answers overlap, distance and ray queries from
 * them. An empty box has the corners reversed at the limits of float, so the first point given to
 * `Add` becomes both corners, and joining it to another box yields that box.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box that grows around points. A default one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    // Clamping finds the box's nearest point, which is the point itself when inside, giving 0.
    float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }
    // Boxes that merely touch count as overlapping.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    /// Whether the ray passes through it within `distance`.
    bool IsPiercedBy(const Ray& ray, float distance) const {
        // Narrows the stretch of the ray that lies between the box's faces, axis by axis. Starting
        // at 0 leaves out what is behind the origin. From x = -2 along +x, a box from -1 to 1
        // gives 1 to 3.
        float enter = 0, leave = distance;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = min[axis] - ray.origin[axis], high = max[axis] - ray.origin[axis];
            const float pace = ray.direction[axis];
            // A ray parallel to these faces never crosses them, so the origin must already lie
            // between them; dividing would also fail here.
            if (pace == 0) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            // A negative pace meets the high face first, hence the min and max.
            enter = std::max(enter, std::min(low / pace, high / pace));
            leave = std::min(leave, std::max(low / pace, high / pace));
        }
        return enter <= leave;
    }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Everything it covers while it moves by `motion`.
    Bounds Swept(Vec3 motion) const { return Joined({min + motion, max + motion}); }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 centre = matrix * Vec4(Centre(), 1);
        Vec3 reach(0);
        // Adds up how far each half side can reach along every world axis, whatever its sign. A
        // cube of side 2 turned 45 degrees about y reaches about 1.41 in x and z, and 1 in y.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
        return {centre - reach, centre + reach};
    }
};

}  // namespace engine
