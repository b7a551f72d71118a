/*
 * Picks the town's paints by an index that wraps, so 8 is red again, pales them halfway to white,
 * and builds hedges as checkered low walls.
 */
#include "content/find/ToyTownPlan.h"

namespace content::town {

Color Paint(int index) {
    constexpr Color kRainbow[] = {kRed, kYellow, kBlue, kGreen, kOrange, kPurple, kTeal, kPink};
    return kRainbow[index % std::size(kRainbow)];
}

Color Pale(Color color) {
    return Lerp(color, kWhite, 0.5f);
}

void Town::Hedge(const Site& site, Vec3 foot, Vec3 size) {
    LowWall(site, foot, size, Patterned(Color::Hex(0x2fa648), Pattern::Checker, 2.5f, Color::Hex(0x38b552)));
}

}  // namespace content::town
