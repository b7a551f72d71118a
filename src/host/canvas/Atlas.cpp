#include "host/canvas/Atlas.h"

#include <GLES3/gl3.h>

#include "engine/core/App.h"

namespace host {
namespace {

constexpr gl::Size kAtlasPageSize{1024, 1024};
/// A picture of more pixels than this gets a page to itself.
constexpr int kLargestSharedPicture = 512 * 512;
/// The first page is for pictures of up to this many pixels: letters and icons, which are drawn in turn.
constexpr int kLargestSmallPicture = 128 * 128;
/// It is overgrown when it holds more than this many pages, and more than this many screens.
constexpr float kMostPages = 4.5f, kMostScreens = 5;

/// With its edge repeated once, so that filtering never reaches a neighbour.
Bitmap Extruded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, bitmap.size.x, &padded.At(1, y));
        padded.At(padded.size.x - 1, y) = row[bitmap.size.x - 1];
    }
    return padded;
}

}  // namespace

Atlas::Atlas() : _white(Add(Bitmap::White())) {}

std::optional<gl::Size> Atlas::Page::Reserve(gl::Size area) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        return area.y <= row.height && area.y * 3 >= row.height * 2 && row.used + area.x <= size.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + area.y > size.y || area.x > size.x) return std::nullopt;
        shelf = shelves.insert(shelf, {.y = top, .height = area.y});
    }
    return gl::Size(std::exchange(shelf->used, shelf->used + area.x), shelf->y);
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = Extruded(bitmap);
    const bool alone = padded.pixels.size() > kLargestSharedPicture;
    const size_t firstPage = alone ? _pages.size() : padded.pixels.size() > kLargestSmallPicture ? 1 : 0;
    for (size_t index = firstPage;; ++index) {
        if (index == _pages.size()) {
            const gl::Size size = alone ? padded.size : glm::max(kAtlasPageSize, padded.size);
            _pages.push_back({size, gl::MakeTexture(size)});
        }
        Page& page = _pages[index];
        const std::optional<gl::Size> corner = page.Reserve(padded.size);
        if (!corner) continue;
        glBindTexture(GL_TEXTURE_2D, page.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        padded.pixels.data());
        const engine::Vec2 topLeft = engine::Vec2(*corner + 1) / engine::Vec2(page.size);
        const engine::Vec2 bottomRight = engine::Vec2(*corner + 1 + bitmap.size) / engine::Vec2(page.size);
        return {page.texture, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
}

bool Atlas::IsOvergrown() const {
    int pixels = 0;
    for (const Page& page : _pages) pixels += page.size.x * page.size.y;
    const engine::Vec2 screen = engine::App().screenSize;
    return pixels > std::max(kMostPages * kAtlasPageSize.x * kAtlasPageSize.y, kMostScreens * screen.x * screen.y);
}

}  // namespace host
