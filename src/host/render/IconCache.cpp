#include "host/render/IconCache.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Portrait.h"

namespace host {
namespace {

using namespace engine;

constexpr int kIconsPerRow = 4, kIconsPerPage = kIconsPerRow * kIconsPerRow;
constexpr int kIconPageSide = IconCache::kSide * kIconsPerRow;
/// More are kept only while more are on the screen.
constexpr size_t kIconsKept = 2 * kIconsPerPage;

}  // namespace

bool IconCache::Has(const Sprite& sprite) const {
    return std::ranges::find(_cells, sprite, &Cell::sprite) != _cells.end();
}

TextureRegion IconCache::Get(const Sprite& sprite) {
    size_t cell = std::ranges::find(_cells, sprite, &Cell::sprite) - _cells.begin();
    if (cell == _cells.size()) {
        cell = FreeCell();
        _cells[cell] = {.sprite = sprite};
        Guarded([&] { _cells[cell].region = Paint(sprite, cell); });
    }
    _cells[cell].lastFrame = Time::Frame();
    return _cells[cell].region;
}

size_t IconCache::FreeCell() {
    const auto oldest = std::ranges::min_element(_cells, {}, &Cell::lastFrame);
    // One that the last frame showed may yet be asked for in this one.
    if (_cells.size() >= kIconsKept && oldest->lastFrame < Time::Frame() - 1) return oldest - _cells.begin();
    _cells.emplace_back();
    return _cells.size() - 1;
}

TextureRegion IconCache::Paint(const Sprite& sprite, size_t cell) {
    const DrawList portrait = Portrait(Model::Load(sprite.key), FinishNamed(sprite.finish));
    const gl::StateGuard guard;
    while (_pages.size() <= cell / kIconsPerPage) _pages.emplace_back(gl::Size(kIconPageSide), 0);
    const gl::RenderTarget& page = _pages[cell / kIconsPerPage];
    const gl::Size corner = gl::Size(cell % kIconsPerRow, cell % kIconsPerPage / kIconsPerRow) * kSide;
    _painter.Paint(portrait, page, corner);
    // Half a pixel in, so that filtering never reaches the next cell.
    return {page.GetTexture(), (Vec2(corner) + 0.5f) / float{kIconPageSide},
            (Vec2(corner + kSide) - 0.5f) / float{kIconPageSide}};
}

}  // namespace host
