/*
 * Finds an SVG drawing's size on construction and rasterises its file on request at any scale. The
 * first failure in either step is reported and turns that and later rasters into plain white.
 */
#include "host/canvas/Drawing.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/App.h"
#include "engine/ui/DrawingSize.h"

namespace host {

Drawing::Drawing(const std::string& key) : _file(engine::App().AssetPath("sprites/" + key + ".svg")) {
    const std::optional<engine::Vec2> size = engine::ui::DrawingSize(key);
    if (!size) Reject("it is missing, or has no size");
    // An unknown size stays 1 by 1, which callers can divide by.
    _size = size.value_or(_size);
}

Bitmap Drawing::Rasterise(float scale) {
    try {
        if (_readable) {
            SDL_RWops* stream = SDL_RWFromFile(_file.c_str(), "rb");
            if (!stream) throw std::runtime_error(SDL_GetError());
            // A 100 by 30 drawing at scale 0.01 rounds to 1 by 0, which the floor of 1 makes 1 by
            // 1.
            const glm::ivec2 pixels = glm::max(glm::round(_size * scale), 1.f);
            // Only the longer side is given, so that rounding never leaves it a bare edge.
            const bool wide = pixels.x >= pixels.y;
            SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, wide ? pixels.x : 0, wide ? 0 : pixels.y);
            SDL_RWclose(stream);
            return Bitmap::Take(surface);
        }
    } catch (const std::exception& error) {
        Reject(error.what());
    }
    return Bitmap::White();
}

void Drawing::Reject(const char* reason) {
    _readable = false;
    engine::ReportFault(fmt::format("cannot draw {}: {}", _file, reason));
}

}  // namespace host
