#pragma once

#include "content/kit/Basics.h"

/// The kit's own drawings. Most are grey, to be tinted, and have a gloss that goes over them untinted.
namespace content::kit::art {

struct Drawing {
    const char* key;
    float border = 0;  ///< Of a sliced one.
    float borderScale = 1;
    const char* gloss = nullptr;
};

inline constexpr Drawing kButton{"kit/button", 46, 1, "kit/button_gloss"};
inline constexpr Drawing kRound{"kit/round", 0, 1, "kit/round_gloss"};
inline constexpr Drawing kCard{"kit/card", 40, 1, "kit/card_gloss"};
inline constexpr Drawing kPanel{"kit/panel", 84, 1, "kit/panel_gloss"};
inline constexpr Drawing kRibbon{"kit/ribbon", 68, 1, "kit/ribbon_gloss"};
inline constexpr Drawing kWell{"kit/well", 42};
inline constexpr Drawing kPlate{"kit/plate", 63, 0.75f};
inline constexpr Drawing kBar{"kit/bar", 63, 0.75f};
inline constexpr Drawing kHighlight{"kit/highlight", 44};
inline constexpr Drawing kDisc{"kit/disc"};
inline constexpr Drawing kRays{"kit/rays"};
inline constexpr Drawing kStickBase{"kit/stick_base"};

/// Puts the drawing on `object`, and its gloss on a child.
ui::Image& Paint(Object& object, const Drawing& drawing, Color color = kWhite);

/// The height of a box, or `usual` when that depends on its parent.
inline float HeightOf(const Box& box, float usual) {
    return box.anchorMin.y == box.anchorMax.y ? box.sizeDelta.y : usual;
}

/// The same box with its pivot in the middle, grown by `margin` on every side.
inline Box Centred(const Box& box, float margin = 0) {
    const Vec2 middle = box.anchoredPosition + (kCentre - box.pivot) * box.sizeDelta;
    return {box.anchorMin, box.anchorMax, kCentre, middle, box.sizeDelta + 2 * margin};
}

void AddClickSound(Object& selectable);

}  // namespace content::kit::art
