#pragma once

#include "engine/graphics/Mesh.h"

namespace engine {

/// The bare surface of a shape.
struct Tessellation {
    struct Point {
        Vec3 position, normal;

        bool operator==(const Point&) const = default;
    };

    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
};

/// The surface of a part in its place, with the winding that `Mesh` asks for.
Tessellation Tessellate(const Part& part, Detail detail);

/// The width of a box's cut edges at full detail.
float BevelOf(const Shape& box);

/// From the space around a shape's centre to the space that its part is placed in.
Mat4 MatrixOf(const Part& part);

}  // namespace engine
