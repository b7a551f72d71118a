#pragma once

#include <map>
#include <string>

namespace host {

/// Drawings as textures of their own, for what cannot use an atlas: particles and lines that repeat their picture.
/// Needs a current GL context for as long as it lives.
class SpriteTextures {
public:
    SpriteTextures() = default;
    SpriteTextures(const SpriteTextures&) = delete;
    ~SpriteTextures();

    /// The GL texture of assets/sprites/<key>.svg: premultiplied alpha, repeating, v = 0 at the bottom of the drawing.
    /// A drawing that cannot be read is reported once as a fault and is plain white, as the empty key is.
    unsigned Get(const std::string& key);

private:
    std::map<std::string, unsigned> _textures;
};

}  // namespace host
