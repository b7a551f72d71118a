/*
 * Rasterises a sprite's drawing at its first use and keeps the texture by key, so later calls only
 * look it up.
 */
#include "host/render/SpriteTextures.h"

#include <GLES3/gl3.h>

#include "host/canvas/Drawing.h"

namespace host {
namespace {

constexpr float kSpriteTextureSide = 128;

Bitmap SpritePixels(const engine::Sprite& sprite) {
    if (!sprite) return Bitmap::White();
    Drawing drawing(sprite.key);
    // Scales the longer side to 128: a 256 by 64 drawing gets 0.5 and becomes 128 by 32.
    return drawing.Rasterise(kSpriteTextureSide / std::max(drawing.Size().x, drawing.Size().y));
}

}  // namespace

TextureRegion SpriteTextures::Get(const engine::Sprite& sprite) {
    auto entry = _textures.find(sprite.key);
    if (entry == _textures.end()) {
        const Bitmap bitmap = SpritePixels(sprite);
        entry = _textures.emplace(sprite.key, gl::MakeTexture(bitmap.size, bitmap.pixels.data())).first;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    }
    // Upside down because the bitmap's first row is the picture's top.
    return {entry->second, {0, 1}, {1, 0}};
}

}  // namespace host
