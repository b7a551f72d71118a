#pragma once

#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

/// A coarse depth picture of the solid boxes in a view, which tells what need not be drawn. It errs on one side only: a
/// cell counts as covered when one box covers all of it.
class OcclusionMap {
public:
    explicit OcclusionMap(const Mat4& viewProjection);

    /// `box` takes the cube from -1 to 1 to its place in the world.
    void AddBox(const Mat4& box);
    bool Hides(const Bounds& bounds) const;

private:
    /// From the world to x and y in cells, both times the depth, and the depth. The eye is at the origin of that space.
    glm::mat4x3 _toCells;
    std::vector<float> _nearness;  ///< 1 / depth, row by row; empty until there is a box.
};

}  // namespace engine
