#pragma once

#include <optional>

#include "host/canvas/Bitmap.h"
#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// Packs pictures into a few large textures, so that a whole screen is drawn without changing texture. Nothing is ever
/// taken out: when it has grown too large its owner starts a new one.
class Atlas {
public:
    Atlas();

    TextureRegion Add(const Bitmap& bitmap);
    /// For plain shapes.
    const TextureRegion& White() const { return _white; }
    bool IsOvergrown() const;

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        /// The corner of a free area of this size, which is then taken.
        std::optional<gl::Size> Reserve(gl::Size area);

        gl::Size size;
        gl::Texture texture;
        std::vector<Shelf> shelves;
    };

    std::vector<Page> _pages;
    TextureRegion _white;
};

}  // namespace host
