#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// The primitives of docs/models.md.
enum class Form { Box, Ball, Cylinder, Cone, Ring, Wedge, Disc };

/// Drawn on scenery by the shader, at no cost in triangles. Patterns are laid out in the scenery's space, so they run
/// on from one shape to the next. `StripesX` alternate along x, `StripesZ` along z (upward on walls).
enum class Pattern { None, Checker, StripesX, StripesZ, Tiles, Bricks, Planks, Studs };

/// One coloured primitive.
struct Shape {
    Form form = Form::Box;
    Vec3 position{};  ///< Its centre.
    Vec3 size{1};     ///< Full extents.
    Color color = kWhite;
    Vec3 rotation{};  ///< Pitch, yaw and roll.
    Pattern pattern = Pattern::None;
    float patternSize = 8;              ///< Width of one cell.
    std::optional<Color> patternColor;  ///< The second colour; a darker shade of `color` without one.
    std::optional<float> bevel;         ///< Width of a box's cut edges (44 triangles); 0 for a plain box (12).
    int sides = 0;                      ///< Of a round shape; 0 for the form's usual number.
    float taper = 1;                    ///< Width of the top of a box or cylinder, relative to its bottom.
    float arc = 360;                    ///< The part of a ring that is kept, centred on +z.
    bool flat = false;                  ///< Faceted shading.
    bool glow = false;                  ///< Unlit.
    bool keep = false;                  ///< Keeps its colour under a finish.
};

/// A shape with the matrix that takes it to its place, and the bone that it rides on.
struct Part {
    Shape shape;
    Mat4 placement{1};  ///< Applied after the shape's own position and rotation.
    int bone = 0;
};

}  // namespace engine
