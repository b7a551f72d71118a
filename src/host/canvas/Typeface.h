#pragma once

#include <unordered_map>

#include "host/canvas/Bitmap.h"

struct _TTF_Font;

namespace host {

/// One letter. Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
    float advance = 0;
    engine::Rect ink;  ///< The letter itself; `field` reaches `Typeface::kSpread` further on every side.
    Bitmap field;      ///< See DistanceField.h. Empty for a space.
};

/// The game's typeface as distance fields, which stay sharp at every size and can be thickened into an outline.
class Typeface {
public:
    static constexpr int kFieldPixelsPerEm = 64;
    static constexpr int kSpreadPixels = 14;
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kFieldPixelsPerEm;

    /// Throws when the file cannot be read.
    explicit Typeface(const std::string& file);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    /// Good for as long as the typeface lives. A letter that it lacks is a question mark.
    const Glyph& GlyphOf(char32_t letter);
    /// What to add to the advance between two letters, in ems.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() { return GlyphOf('H').ink.max.y; }

private:
    Glyph Render(char32_t letter);
    int WidthBetweenSpaces(std::string_view letters) const;

    _TTF_Font* _font = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<int, float> _kerning;
};

}  // namespace host
