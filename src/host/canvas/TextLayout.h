#pragma once

#include <optional>

#include "engine/ui/DrawList.h"
#include "host/canvas/Typeface.h"

namespace host {

/// A text broken into lines and fitted into a box.
struct TextLayout {
    struct Letter {
        const Glyph* glyph = nullptr;
        engine::Vec2 pen{};                  ///< In canvas units from the box's bottom left.
        std::optional<engine::Color> color;  ///< From a tag.
        size_t word = 0;                     ///< Counting from the text's first, across its lines.
    };

    float size = 0;  ///< Of the em, after shrinking.
    int lines = 0;
    std::vector<Letter> letters;  ///< Without the spaces.
};

TextLayout LayOutText(const engine::ui::TextLook& look, engine::Vec2 box, Typeface& typeface);

/// Around the letters, thickened by an outline of that share of the em, from the box's bottom left; none without
/// letters.
std::optional<engine::Rect> InkOf(const TextLayout& layout, float outline);
/// Around the letters of each word, by its number, from the box's bottom left; empty where a number has no letters.
std::vector<engine::Rect> WordInks(const TextLayout& layout);

}  // namespace host
