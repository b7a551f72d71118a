#pragma once

#include <map>
#include <string>

#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// Drawings as repeating textures of their own, for particles and lines.
class SpriteTextures {
public:
    /// The picture of a file sprite; plain white for no sprite. Good for as long as this lives.
    TextureRegion Get(const engine::Sprite& sprite);

private:
    std::map<std::string, gl::Texture> _textures;
};

}  // namespace host
