#pragma once

#include "engine/core/Sprite.h"
#include "engine/graphics/Drawable.h"

namespace engine {

/// A level ribbon through points of the world, along which a sprite repeats with its +x toward the last point.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 1;
    Color color = kWhite;
    Sprite sprite{"fx/chevron"};
    float tileLength = 2;     ///< Length of one repeat.
    float textureOffset = 0;  ///< In repeats; lowering it moves the pictures toward the last point.

    void Draw(DrawList& list) override;
};

}  // namespace engine
