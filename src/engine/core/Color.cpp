/*
 * Converts colours from HTML text and from hue, saturation and value, and finds the hue of a
 * colour.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#') || (html.size() != 7 && html.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* last = html.data() + html.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(html.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    return html.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // The hue wraps, so 1.25 equals 0.25.
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1)};
}

float Color::Hue() const {
    const float highest = std::max({r, g, b});
    const float range = highest - std::min({r, g, b});
    if (range == 0) return 0;
    const float sector = highest == r ? (g - b) / range : highest == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // Adding a whole turn keeps the result positive: magenta has sector -1, which becomes 0.833.
    return std::fmod(sector / 6 + 1, 1.f);
}

}  // namespace engine
