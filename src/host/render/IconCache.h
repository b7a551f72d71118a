#pragma once

#include <deque>

#include "host/render/IconPainter.h"

namespace host {

/// The icons of models, in the cells of a few textures. There are hundreds of them, so a new one takes the cell of
/// the one that has gone unseen for longest.
class IconCache {
public:
    static constexpr int kSide = 256;  ///< In pixels.

    explicit IconCache(IconPainter& painter) : _painter(painter) {}

    bool Has(const engine::Sprite& sprite) const;
    /// Good for this frame. It leaves the GL state as it was. The texture is 0 when there is no such model.
    TextureRegion Get(const engine::Sprite& sprite);

private:
    struct Cell {
        engine::Sprite sprite;
        TextureRegion region;
        int64_t lastFrame = 0;
    };

    size_t FreeCell();
    TextureRegion Paint(const engine::Sprite& sprite, size_t cell);

    IconPainter& _painter;
    std::deque<gl::RenderTarget> _pages;
    std::vector<Cell> _cells;
};

}  // namespace host
