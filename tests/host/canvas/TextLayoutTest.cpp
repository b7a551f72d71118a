/*
 * Lays out short strings in given boxes and checks the result without drawing it: line counts, the
 * final size, where the ink lies, which word a letter belongs to and its colour. The fixture loads
 * one typeface and passes it to the layout together with a look and a box.
 */
#include "host/canvas/TextLayout.h"

#include <gtest/gtest.h>

#include "host/Folders.h"

namespace {

using namespace engine;
using host::TextLayout;

class TextLayoutTest : public testing::Test {
protected:
    TextLayout LayOut(const ui::TextLook& look, Vec2 box) { return host::LayOutText(look, box, typeface); }

    // `value()` throws when there is no ink, so this suits layouts with at least one letter.
    static Rect InkOf(const TextLayout& layout) { return host::InkOf(layout, 0).value(); }

    host::Typeface typeface{host::TypefaceFile()};
};

TEST_F(TextLayoutTest, BreaksAndShrinksToStayInItsBox) {
    const struct {
        const char* text;
        bool wrap;
        Vec2 box;
        int lines;
        bool shrinks;
    } cases[] = {
        {"Steal it", true, {400, 44}, 1, false},
        {"Steal it and carry it home", true, {280, 200}, 2, false},
        {"Steal it and carry it home", false, {280, 200}, 1, true},
        {"Steal it and carry it home", true, {200, 70}, 2, true},
        {"One\n\nThree", false, {400, 200}, 3, false},
        {"Unbreakablewordofgreatlength", true, {200, 200}, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.text << " in " << each.box.x << "x" << each.box.y);
        const TextLayout layout = LayOut({.text = each.text, .size = 40, .wrap = each.wrap}, each.box);
        EXPECT_EQ(layout.lines, each.lines);
        // The look asks for size 40, so a smaller final size means that the text was shrunk.
        EXPECT_EQ(layout.size < 40, each.shrinks);
        const Rect box{{0, 0}, each.box}, ink = InkOf(layout);
        EXPECT_TRUE(box.Contains(ink.min) && box.Contains(ink.max));
    }
}

TEST_F(TextLayoutTest, AlignsItsInk) {
    const Vec2 box{600, 300};
    EXPECT_LT(Length(InkOf(LayOut({.text = "HOME"}, box)).Centre() - box / 2.f), 2);
    EXPECT_NEAR(InkOf(LayOut({.text = "HOME", .align = ui::Align::Left}, box)).min.x, 0, 14);
    EXPECT_NEAR(InkOf(LayOut({.text = "HOME", .align = ui::Align::Right}, box)).max.x, box.x, 14);
}

TEST_F(TextLayoutTest, NumbersItsWordsAcrossLines) {
    const auto wordsOf = [&](const char* text, Vec2 box) {
        std::vector<size_t> words;
        for (const TextLayout::Letter& letter : LayOut({.text = text, .size = 40, .wrap = true}, box).letters) {
            words.push_back(letter.word);
        }
        return words;
    };
    // Two spaces enclose an empty word that still takes number 1, so "on" is word 2.
    EXPECT_EQ(wordsOf("Go  on", {900, 90}), (std::vector<size_t>{0, 0, 2, 2}));
    // Broken where the space was, and at a line break.
    EXPECT_EQ(wordsOf("Ab cd", {90, 200}), (std::vector<size_t>{0, 0, 1, 1}));
    EXPECT_EQ(wordsOf("Ab\ncd e", {900, 200}), (std::vector<size_t>{0, 0, 1, 1, 2}));

    // Each word's ink holds its own letters only; a number without letters has none.
    const std::vector<Rect> inks = host::WordInks(LayOut({.text = "Go  on\nup"}, {900, 200}));
    // The words are "Go", an empty one, "on" and "up": numbers 0 to 3, counted on across the line
    // break.
    ASSERT_EQ(inks.size(), 4u);
    EXPECT_LT(inks[0].max.x, inks[2].min.x);
    EXPECT_EQ(inks[1].Size(), Vec2(0));
    // y runs up, so the second line lies below the first.
    EXPECT_LT(inks[3].max.y, inks[2].min.y);
}

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingElseIsText) {
    const TextLayout layout =
        LayOut({.text = "a<color=#ff0000>b<color=#00ff00>c</color>d</color></color>e"}, {900, 90});
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Letter& letter : layout.letters) colors.push_back(letter.color);
    const Color red = Color::Hex(0xff0000), green = Color::Hex(0x00ff00);
    // After both tags close, the third `</color>` has nothing left to end, and "e" has no colour,
    // just like "a".
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, green, red, {}}));

    // Spaces make no letters, so "1 < 2 > 0" has five. A malformed tag is kept as its 11
    // characters, accented characters count once each, and each stray byte that is not UTF-8 still
    // makes a letter.
    const std::pair<const char*, size_t> letterCounts[] = {
        {"1 < 2 > 0", 5}, {"<color=#zz>", 11}, {"Lượt", 4}, {"a\xff\xe1", 3}, {"", 0}};
    for (const auto& [text, count] : letterCounts) {
        EXPECT_EQ(LayOut({.text = text}, {900, 90}).letters.size(), count) << text;
    }
}

}  // namespace
