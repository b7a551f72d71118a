/*
 * Turns positions on the ground into shapes for a find map, most of them given in the frame of a
 * `Site` and placed from there into the world. The fixed parts go into `map`, while fences and
 * rugs go into `details`, which has a short draw distance. Walls and posts pass through
 * `BoxShape`, which lifts a foot position to the centre that a shape needs. Larger pieces are put
 * together from the smaller ones, as a canopy is from boxes and a drum.
 */
#include "content/find/FindMapBuilder.h"

#include "content/find/Landforms.h"
#include "content/world/PlayerTemplates.h"
#include "content/world/Props.h"
#include "content/world/Weather.h"

namespace content {
namespace {

constexpr float kDetailRange = 130;
constexpr float kChunkWidth = 200;  ///< From a rooftop the whole map is in view.
constexpr float kBounceToSpare = 5;
constexpr float kCanopyHeadroom = 11;
constexpr Color kPostColor = Color::Hex(0xfff3d8), kKnobColor = Color::Hex(0xffd23a);
constexpr Color kWheelColor = Color::Hex(0x4d5478);

}  // namespace

// `kit` is kept as a reference, so the `FindKit` must outlive this builder.
FindMapBuilder::FindMapBuilder(FindKit& fittings, const std::string& name)
    : kit(fittings), map(Object::Create(name)), details(Object::Create("Details")) {
    details.scenery.drawDistance = kDetailRange;
    map.scenery.chunkWidth = kChunkWidth;
    AddWeather(map.scenery, kLightFrost);
}

// Position and size in `look` are overwritten, and the bevel becomes 0 unless the caller set one.
// A foot at y 2 with a height of 6 gives a centre at y 5.
Shape FindMapBuilder::BoxShape(const Site& site, Vec3 foot, Vec3 size, Shape look) {
    look.position = foot + kUp * (size.y / 2);
    look.size = size;
    look.bevel = look.bevel.value_or(0);
    return site.Place(look);
}

// A taper of 0 or less selects the cone, which is then given a taper of 1.
void FindMapBuilder::Drum(Vec3 foot, float width, float height, Color color, float taper, bool seenThrough) {
    map.Solid({.form = taper > 0 ? Form::Cylinder : Form::Cone,
               .position = foot + kUp * (height / 2),
               .size = {width, height, width},
               .color = color,
               .sides = width > 24 ? 12 : 8,
               .taper = taper > 0 ? taper : 1,
               .flat = true},
              seenThrough);
}

// The posts stand on the diagonals, 1.5 inside half the width: for a width of 20 they are 8.5 from
// the middle, under a roof 23 wide and 15 high.
void FindMapBuilder::Canopy(Vec3 floor, float width, Color color) {
    for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
        Box({floor}, YawDirection(yaw) * (width / 2 - 1.5f), {0.9f, kCanopyHeadroom, 0.9f}, kPostColor);
    }
    Drum(floor + kUp * kCanopyHeadroom, width + 3, width * 0.75f, color, 0);
}

void FindMapBuilder::Tub(const Site& site, Vec3 foot, Vec3 size, Color color) {
    for (const float side : {-0.5f, 0.5f}) {
        LowWall(site, foot + kRight * side * (size.x - 1), {1, size.y, size.z}, {.color = color});
        // Shortened by 2 to fit between the other pair without overlapping: at a width of 10 those
        // fill 4 to 5 on either side, and these run from -4 to 4.
        LowWall(site, foot + kForward * side * (size.z - 1), {size.x - 2, size.y, 1}, {.color = color});
    }
}

// One cylinder serves as both wheels of an axle, turned so that its height lies along x. Its
// centre is at 1.9, half its diameter, so it rests on the ground.
void FindMapBuilder::Wheels(const Site& site, float width, float wheelbase) {
    for (const float end : {-0.5f, 0.5f}) {
        map.Solid(site.Place({.form = Form::Cylinder,
                              .position = {0, 1.9f, end * wheelbase},
                              .size = {3.8f, width, 3.8f},
                              .color = kWheelColor,
                              .rotation = {0, 0, 90}}),
                  true);
    }
}

void FindMapBuilder::Fence(const std::string& name, std::initializer_list<Vec3> corners) {
    constexpr float kScale = 1.25f, kHeight = 3 * kScale;
    // Each corner is joined to the one before it, so a closed fence must repeat its first corner
    // at the end.
    for (auto to = corners.begin() + 1; to < corners.end(); ++to) {
        const Vec3 from = to[-1];
        details.PropLine(name, from, *to, 8, kScale);
        details.Boundary((from + *to) / 2.f + kUp * (kHeight / 2), {0.8f, kHeight, Distance(from, *to)})
            .SetYaw(YawOf(*to - from));
    }
}

// `names` must not be empty, since it is the divisor that cycles through them. Sizes repeat as 1,
// 1.1 and 1.2 times `scale`, and the yaw comes from the place, so a map looks the same each time.
void FindMapBuilder::Trees(const std::vector<std::string>& names, std::initializer_list<Vec2> places, float scale) {
    size_t count = 0;
    for (const Vec2 place : places) {
        const float growth = 1 + 0.1f * static_cast<float>(count % 3);
        map.Stem(names[count++ % names.size()], {place.x, 0, place.y}, place.x * 7 + place.y * 13, scale * growth);
    }
}

void FindMapBuilder::Gateway(const Site& site, const std::string& name, Color color) {
    for (const float x : {-12.f, 12.f}) {
        // A post with its knob, which hides a player behind it, as one thing.
        map.Together([&] {
            LowWall(site, {x, 0, 0}, {2.4f, 21, 2.4f}, Patterned(color, Pattern::StripesZ, 3, kWhite));
            map.Decor(
                site.Place({.form = Form::Ball, .position = {x, 22.4f, 0}, .size = Vec3(3.6f), .color = kKnobColor}));
        });
    }
    AddSignboard(map, site.Moved({0, 18, 0}), name, 22, color);
}

void FindMapBuilder::Pad(Vec3 position, float rise) {
    // The speed that rises to a height h under gravity g is the root of 2gh; a `rise` of 10 is
    // launched for 15.
    AddBouncePad(position, std::sqrt(2 * kPlayerGravity * (rise + kBounceToSpare)));
}

void FindMapBuilder::Patch(const Site& site, Vec3 centre, Vec2 size, Shape look) {
    look.position = centre;
    look.size = {size.x, 0.16f, size.y};
    look.bevel = 0;
    map.Decor(site.Place(look));
}

void FindMapBuilder::Rug(const Site& site, Vec2 size, Color color) {
    Shape rug = Patterned(color, Pattern::Checker, 2, Lerp(color, kWhite, 0.3f));
    rug.position.y = 0.1f;
    rug.size = {size.x, 0.2f, size.y};
    rug.bevel = 0;
    details.Decor(site.Place(rug));
}

void FindMapBuilder::Trail(std::initializer_list<Vec3> corners, Color color) {
    constexpr float kWidth = 10, kThickness = 0.1f;
    for (auto to = corners.begin() + 1; to < corners.end(); ++to) {
        map.Decor(Beam(to[-1], *to, {kWidth, kThickness}, color));
        // The disc rounds off the joint where two stretches meet at an angle.
        map.Decor({Form::Cylinder, *to, {kWidth, kThickness, kWidth}, color});
    }
}

}  // namespace content
