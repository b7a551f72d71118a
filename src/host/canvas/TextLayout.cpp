/*
 * Turns marked-up UTF-8 text into positioned glyphs that fit a box, and measures the ink of the
 * result. The text is first measured letter by letter in ems, so the same measurements serve every
 * size that is tried. Lines are then broken and the size lowered until they fit, after which the
 * pens are set and scaled to canvas units. The ink functions work on that finished layout, whose
 * letters point to glyphs owned by the typeface, so the typeface must outlive it.
 */
#include "host/canvas/TextLayout.h"

#include <bit>
#include <span>

namespace host {
namespace {

using namespace engine;

// In ems.
constexpr float kLineHeight = 1.12f;
constexpr float kLineMargin = 0.16f;  ///< Above the capitals and below the baseline.
/// Letters move apart by this share of their outline, which would otherwise clog the gaps.
constexpr float kOutlineTracking = 0.25f;
constexpr float kShrinkStep = 0.95f;

struct MeasuredLetter {
    char32_t code;
    std::optional<Color> color;
    float advance = 0;
};

struct TextLine {
    std::span<const MeasuredLetter> letters;
    float width = 0;
};

/// Takes one letter off the front of UTF-8 text.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    int following = std::countl_one(lead) - 1;
    // A continuation byte without a lead before it.
    if (following == 0) return '?';
    // The mask keeps the lead's own bits: 0xC3 has one byte following, so 0x1f leaves 3, and 0xA9
    // then makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3f >> following);
    for (; following > 0 && !text.empty() && (text.front() & 0xc0) == 0x80; --following, text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3f);
    }
    // A sequence cut short becomes one question mark, and the byte that broke it stays in the text
    // for the next call.
    return following == 0 ? code : '?';
}

/// Takes a colour tag off the front of the text, if there is one. Anything else in angle brackets is plain text.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    constexpr std::string_view kOpen = "<color=";
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return false;
    const std::string_view tag = text.substr(0, end);
    if (tag == "</color") {
        // A closing tag is swallowed even when no colour is open.
        if (!openColors.empty()) openColors.pop_back();
    } else if (const auto color = tag.starts_with(kOpen) ? Color::Parse(tag.substr(kOpen.size())) : std::nullopt) {
        openColors.push_back(*color);
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

std::vector<MeasuredLetter> Measure(const ui::TextLook& look, Typeface& typeface) {
    std::vector<MeasuredLetter> letters;
    std::vector<Color> openColors;
    for (std::string_view rest = look.text; !rest.empty();) {
        if (TakeTag(rest, openColors)) continue;
        MeasuredLetter letter{TakeLetter(rest)};
        if (letter.code != '\n') {
            // Control characters such as tabs become spaces, and so places where a line may break.
            letter.code = std::max(letter.code, U' ');
            letter.advance = typeface.GlyphOf(letter.code).advance + look.outline * kOutlineTracking;
        }
        if (!openColors.empty()) letter.color = openColors.back();
        // Kerning goes into the advance of the letter before, so that a line's width is a plain
        // sum of advances.
        if (!letters.empty()) letters.back().advance += typeface.Kerning(letters.back().code, letter.code);
        letters.push_back(letter);
    }
    return letters;
}

/// Breaks at every line break, and at the last space before `widest`. A word is never split.
std::vector<TextLine> BreakLines(std::span<const MeasuredLetter> rest, float widest) {
    std::vector<TextLine> lines;
    for (;;) {
        std::optional<TextLine> line;
        float width = 0;
        for (size_t i = 0; i <= rest.size(); ++i) {
            const bool ends = i == rest.size() || rest[i].code == '\n';
            if (ends || rest[i].code == ' ') {
                // The first word is taken however wide it is, so `line` is always set after the
                // loop. With advances of 1 and `widest` 5, "aa bb cc" passes at widths 2 and 5,
                // stops at 8 and keeps "aa bb".
                if (line && width > widest) break;
                line = {rest.first(i), width};
            }
            if (ends) break;
            width += rest[i].advance;
        }
        lines.push_back(*line);
        if (line->letters.size() == rest.size()) return lines;
        // Skips the one space or line break at the cut. A text that ends in a line break thus gets
        // an empty last line.
        rest = rest.subspan(line->letters.size() + 1);
    }
}

}  // namespace

TextLayout LayOutText(const ui::TextLook& look, Vec2 box, Typeface& typeface) {
    if (box.x <= 0 || box.y <= 0 || look.size <= 0) return {};
    // The lines are spans into this vector, so it must stay unchanged while they are in use.
    const std::vector<MeasuredLetter> letters = Measure(look, typeface);
    const float firstBaseline = kLineMargin + typeface.CapHeight();

    float size = look.size;
    std::vector<TextLine> lines;
    float height = 0;
    for (;; size *= kShrinkStep) {
        lines = BreakLines(letters, look.wrap ? box.x / size - 2 * look.outline : INFINITY);
        const float width = std::ranges::max(lines, {}, &TextLine::width).width + 2 * look.outline;
        height = firstBaseline + (lines.size() - 1) * kLineHeight + kLineMargin;
        // The largest size at which these lines fit: 4 ems across a box 100 wide allow 25.
        const float fitting = std::min(box.x / width, box.y / height);
        // Breaking the lines anew only pays while the text is well short of fitting.
        if (look.wrap && fitting < size * kShrinkStep) continue;
        size = std::min(size, fitting);
        break;
    }

    TextLayout layout{.size = size, .lines = static_cast<int>(lines.size())};
    // The share of the spare width that goes left of a line: 0, 1 and 2 become 0, 0.5 and 1.
    const float alignment = static_cast<int>(look.align) / 2.f;
    const Vec2 room = box / size;
    Vec2 pen{0, room.y - (room.y - height) / 2 - firstBaseline};
    size_t word = 0;
    for (const TextLine& line : lines) {
        pen.x = look.outline + (room.x - 2 * look.outline - line.width) * alignment;
        for (const MeasuredLetter& letter : line.letters) {
            const Glyph& glyph = typeface.GlyphOf(letter.code);
            if (!glyph.field.pixels.empty()) layout.letters.push_back({&glyph, pen * size, letter.color, word});
            word += letter.code == ' ';
            pen.x += letter.advance;
        }
        pen.y -= kLineHeight;
        // Counts the space or line break at which the line was cut, so a word has the same number
        // wherever the text wraps.
        ++word;
    }
    return layout;
}

namespace {

// Inside out, so that the first letter added sets all four sides.
const engine::Rect kNoInk{engine::Vec2(INFINITY), engine::Vec2(-INFINITY)};

void AddInk(engine::Rect& ink, const TextLayout::Letter& letter, float size, float outline) {
    const engine::Rect& glyph = letter.glyph->ink;
    ink.min = glm::min(ink.min, letter.pen + (glyph.min - outline) * size);
    ink.max = glm::max(ink.max, letter.pen + (glyph.max + outline) * size);
}

}  // namespace

std::optional<engine::Rect> InkOf(const TextLayout& layout, float outline) {
    if (layout.letters.empty()) return std::nullopt;
    engine::Rect ink = kNoInk;
    for (const TextLayout::Letter& letter : layout.letters) AddInk(ink, letter, layout.size, outline);
    return ink;
}

std::vector<engine::Rect> WordInks(const TextLayout& layout) {
    std::vector<engine::Rect> words;
    for (const TextLayout::Letter& letter : layout.letters) {
        if (letter.word >= words.size()) words.resize(letter.word + 1, kNoInk);
        AddInk(words[letter.word], letter, layout.size, 0);
    }
    for (engine::Rect& word : words) {
        // Still inside out: two spaces in a row, for example, leave a number without letters.
        if (word.min.x > word.max.x) word = {};
    }
    return words;
}

}  // namespace host
