#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace host {

/// A picture inside a GL texture. Its alpha is premultiplied.
struct TextureRegion {
    unsigned texture = 0;
    engine::Vec2 bottomLeft{0, 0};  ///< Texture coordinates of the picture's corners as it is seen.
    engine::Vec2 topRight{1, 1};
};

/// Gives the picture of a file sprite, about 128 pixels across. It may change the bound texture.
using SpriteLookup = std::function<TextureRegion(const engine::Sprite&)>;

/// What has been sent to GL.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace host
