/*
 * Loads a font and turns its letters into distance fields with metrics in ems, each made at its
 * first use and then kept. A letter is rendered at twice the field's resolution, trimmed to its
 * ink and halved into the field. Kerning is measured from the widths of short texts and kept per
 * pair.
 */
#include "host/canvas/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "host/canvas/DistanceField.h"

namespace host {
namespace {

constexpr int kRenderedPixelsPerEm = 2 * Typeface::kFieldPixelsPerEm;
constexpr char32_t kLastAscii = '~';

/// Cuts away the empty margins; `corner` is where the rest began.
Bitmap Trimmed(const Bitmap& bitmap, glm::ivec2& corner) {
    // Starting from the far corner and zero, a bitmap without ink ends up with a negative extent,
    // which is clamped to an empty one.
    corner = bitmap.size;
    glm::ivec2 end{0};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            corner = glm::min(corner, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    Bitmap ink(glm::max(end - corner, 0));
    for (int y = 0; y < ink.size.y; ++y) std::copy_n(&bitmap.At(corner.x, corner.y + y), ink.size.x, &ink.At(0, y));
    return ink;
}

}  // namespace

Typeface::Typeface(const std::string& file) {
    TTF_Init();
    _font = TTF_OpenFont(file.c_str(), kRenderedPixelsPerEm);
    if (!_font) {
        // The message is fetched before SDL_ttf shuts down. The destructor does not run for a
        // constructor that throws, so the library is released here.
        const std::runtime_error error(fmt::format("cannot read the typeface {} ({})", file, TTF_GetError()));
        TTF_Quit();
        throw error;
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    for (char32_t letter = ' '; letter <= kLastAscii; ++letter) GlyphOf(letter);
}

Typeface::~Typeface() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

const Glyph& Typeface::GlyphOf(char32_t letter) {
    if (const auto known = _glyphs.find(letter); known != _glyphs.end()) return known->second;
    // A map node stays in place when the table grows, which keeps earlier references good. A
    // substitute is stored under the letter asked for, so the font is consulted once per letter.
    return _glyphs[letter] = Render(TTF_GlyphIsProvided32(_font, letter) ? letter : '?');
}

Glyph Typeface::Render(char32_t letter) {
    int left = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(_font, letter, &left, nullptr, nullptr, &top, &advance);
    Glyph glyph{.advance = static_cast<float>(advance) / kRenderedPixelsPerEm};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, letter, {255, 255, 255, 255});
    if (!surface) return glyph;
    glm::ivec2 corner{};
    const Bitmap ink = Trimmed(Bitmap::Take(surface), corner);
    if (ink.pixels.empty()) return glyph;

    // The surface begins at the pen and the ascent, unless the letter reaches beyond them.
    const engine::Vec2 topLeft(std::min(left, 0) + corner.x, std::max(TTF_FontAscent(_font), top) - corner.y);
    glyph.field = HalfSizeDistanceField(ink, kSpreadPixels);
    // Taken from the field, so that the ink plus its spread matches the field exactly: 60 pixels
    // less twice 14 are 32, or half an em.
    const engine::Vec2 size = engine::Vec2(glyph.field.size - 2 * kSpreadPixels) / float{kFieldPixelsPerEm};
    glyph.ink.min = topLeft / float{kRenderedPixelsPerEm} - engine::Vec2(0, size.y);
    glyph.ink.max = glyph.ink.min + size;
    return glyph;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // Within ASCII both codes fit in a char and the key stays small: 'A' and 'V' give 65 << 8 | 86
    // = 16726.
    if (std::min(left, right) <= ' ' || std::max(left, right) > kLastAscii) return 0;
    const auto [entry, fresh] = _kerning.try_emplace(static_cast<int>(left << 8 | right));
    if (fresh) {
        // The pairs are kept where only the shaper reads them, so they are measured.
        const std::string pair{static_cast<char>(left), static_cast<char>(right)};
        // The advances cancel out. With a space of 30, A of 80, V of 78 and a kerning of -8, this
        // is 210 + 60 - 140 - 138 = -8 pixels, or -0.0625 em.
        const int pixels = WidthBetweenSpaces(pair) + WidthBetweenSpaces("") - WidthBetweenSpaces(pair.substr(0, 1)) -
                           WidthBetweenSpaces(pair.substr(1));
        entry->second = static_cast<float>(pixels) / kRenderedPixelsPerEm;
    }
    return entry->second;
}

int Typeface::WidthBetweenSpaces(std::string_view letters) const {
    int width = 0;
    TTF_SizeUTF8(_font, fmt::format(" {} ", letters).c_str(), &width, nullptr);
    return width;
}

}  // namespace host
