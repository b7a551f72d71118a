/*
 * Draws the game's name as two words: eight separate letters in an arch, each bobbing on its own,
 * over a ribbon with the second word. The ribbon is made first, so the letters overlap it.
 */
#include "content/home/Logo.h"

#include "content/kit/Art.h"
#include "engine/async/Tween.h"

namespace content {
namespace {

using namespace kit;

constexpr float kLetterSize = 220;

struct Letter {
    const char* text;
    float x;
    Color color;
};
constexpr Letter kLetters[] = {{"B", -492, kGoldText}, {"R", -346, kOrange},  {"A", -186, kPink},  {"I", -58, kTeal},
                               {"N", 68, kGreenText},  {"R", 230, kGoldText}, {"O", 388, kOrange}, {"T", 538, kPink}};

void AddLetter(Object& logo, const Letter& letter, int index) {
    // The word arches, and a wave runs through it.
    const float across = letter.x / 540;
    Object& place = Node(logo, "letter", Around(kCentre, {letter.x - 22, 110 - 44 * across * across}, Vec2(300)));
    place.SetLocalRotation(Euler(0, 0, -9 * across));
    Label(place, "depth", At(kCentre, {0, -16}, Vec2(300)), letter.text, {.size = kLetterSize, .color = kInk});
    Label(place, "face", Fill(), letter.text, {.size = kLetterSize, .color = letter.color});
    tween::LocalMove(place, {0, 16, 0}, 0.8f)
        .Eased(Ease::InOutSine)
        .Delayed(0.14f * static_cast<float>(index))
        .Looped(kForever, Loop::PingPong)
        .Unscaled();
}

}  // namespace

void AddLogo(Parent parent, Vec2 anchor, Vec2 offset, float scale) {
    Object& logo = Node(parent, "logo", Around(anchor, offset, {1150, 450}));
    logo.SetLocalScale(scale).SetLocalRotation(Euler(0, 0, 3));
    ui::Image& ribbon = art::Paint(Node(logo, "ribbon", Around(kCentre, {0, -100}, {800, 230})), art::kRibbon, kRed);
    Label(ribbon, "heist", Inset(60, 10, 60, 30), "HEIST", {.size = 170});
    int index = 0;
    for (const Letter& letter : kLetters) AddLetter(logo, letter, index++);
}

}  // namespace content
