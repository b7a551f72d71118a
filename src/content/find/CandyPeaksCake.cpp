/*
 * Builds the cake as four stacked tiers of twelve sides, each with a spiral walk on its side, then
 * decorates it, puts a cellar inside and hangs a chain of sweets in the air beside it. The table
 * of tiers drives the cake: walks, decorations, sign, pads and cellar take their places from it
 * and follow a changed radius or height. The floating sweets have fixed positions, so they have to
 * be moved by hand if the cake changes.
 */
#include "content/find/CandyPeaksPlan.h"
#include "content/world/Effects.h"
#include "game/core/Layers.h"

// The mountain of cake, the cellar inside it, and the sweets that float away from its shoulder.
namespace content::candy {
namespace {

constexpr int kCakeSides = 12;
constexpr float kFaceAngle = 360.f / kCakeSides;
constexpr float kIcingThickness = 2.5f;
constexpr float kWalkWidth = 10;

struct Tier {
    Butte body;
    Color sponge, filling, icing;
    float walkFrom;  ///< The yaw of the corner at which its part of the spiral begins.
    int walkFaces;
};
// Each foot stands where the tier below ends: 0 + 20 = 20, 20 + 18 = 38, 38 + 16 = 54, which puts
// the top at 68. The walks chain as well: the first covers three faces of 30 degrees, from -45 to
// 45, and the next starts one face on, at 75. The third ends at 285, and one face on is 315, the
// same as -45.
const Tier kTiers[] = {{{{0, 0, -55}, 80, 20, kCakeSides}, Color::Hex(0x8d5034), Color::Hex(0xffe9c9), kIcing, -45, 3},
                       {{{0, 20, -55}, 62, 18, kCakeSides}, kPink, kJam, Color::Hex(0xfff0f7), 75, 3},
                       {{{0, 38, -55}, 45, 16, kCakeSides}, Color::Hex(0xffd867), Color::Hex(0xff9a3c), kIcing, 195, 3},
                       {{{0, 54, -55}, 28, 14, kCakeSides}, kMint, kIcing, Color::Hex(0xffc4e0), -45, 4}};

void AddTier(FindMapBuilder& land, const Tier& tier) {
    const Butte& body = tier.body;
    // The icing is taken out of the tier's height, not added to it: the bottom tier is 17.5 of
    // sponge and 2.5 of icing, and the next one still stands at 20.
    const float sponge = body.height - kIcingThickness;
    // The icing and its drips stand out over the sponge, and hide a player on the walk below from a camera that has
    // risen over the tier; backed against the sponge under the icing, the camera looks down through it instead.
    land.map.Together([&] {
        land.map.Solid(Butte{body.foot, body.radius, sponge, kCakeSides}.Prism({.color = tier.sponge}));
        land.map
            .Solid(Butte{body.foot + kUp * sponge, body.radius + 0.7f, kIcingThickness, kCakeSides}.Prism(
                Patterned(tier.icing, Pattern::Checker, 6, tier.icing * Color::Hex(0xf7ecf7))))
            .tag = game::tags::kSeenThrough;
        // The length of one face, with the radius measured to the middle of a face and not to a
        // corner. For radius 80 it is about 42.9, which gives five drips; the top tier's 15 gives
        // one.
        const float width = 2 * body.radius * std::tan(kPi / kCakeSides);
        const int drips = static_cast<int>(width / 8);
        for (int side = 0; side < kCakeSides; ++side) {
            const Site face = body.Face(side * kFaceAngle);
            land.map.Decor(face.Place({.position = {0, sponge * 0.36f, 0},
                                       .size = {width + 0.1f, 2.6f, 0.5f},
                                       .color = tier.filling,
                                       .bevel = 0}));
            for (int i = 0; i < drips; ++i) {
                // Adding the side makes neighbouring faces start with opposite kinds of drip.
                const bool runs = (i + side) % 2;
                land.map.Decor(
                    face.Place({.form = Form::Ball,
                                .position = {width * ((i + 0.5f) / drips - 0.5f), sponge - (runs ? 2 : 0), 0},
                                .size = {width / drips * (runs ? 0.7f : 1.2f), runs ? 8.6f : 4.8f, 1.3f},
                                .color = tier.icing}));
            }
        }
    });
}

/// Wafer ramps that wind up a tier's side, with a peppermint to stand on at each corner.
void AddSpiralWalk(FindMapBuilder& land, const Tier& tier) {
    constexpr float kLanding = 6, kOverlap = 4.6f, kProud = 0.15f;
    const Butte& body = tier.body;
    // The corners belong to a wider ring of twelve sides, whose faces lie half a walk outside the
    // tier's, so the inner edge of a ramp runs along the tier's face. For radius 80 the corners
    // are 85 / cos 15 = 88 from the axis.
    const float reach = (body.radius + kWalkWidth / 2) / std::cos(kPi / kCakeSides);
    // The corners rise evenly from the tier's foot to its top, plus 0.15. On the bottom tier they
    // are at 0.15, 6.82, 13.48 and 20.15, and the last is level with the first landing of the next
    // walk.
    const auto corner = [&](int i) {
        return body.foot + YawDirection(tier.walkFrom + i * kFaceAngle) * reach +
               kUp * (body.height * i / tier.walkFaces + kProud);
    };
    // Nobody walks under the low ends of the walk, where it would cut through their heads.
    constexpr float kHeadroom = 7;
    for (int i = 0; i <= tier.walkFaces; ++i) {
        const Vec3 at = corner(i);
        land.map.Solid(Butte{at - kUp * 1.6f, kLanding, 1.6f}.Prism(Patterned(kJam, Pattern::StripesX, 2, kIcing)),
                       true);
        // The space between the landing and the tier's foot. At the first corner it is -1.45, so
        // nothing is blocked; at the second corner of the bottom tier it is 5.2, and the block is
        // cut to that instead of reaching down 7.
        const float under = at.y - 1.6f - body.foot.y;
        if (under > 0) {
            const float fill = std::min(under, kHeadroom);
            land.map.Boundary(at - kUp * (1.6f + fill / 2), {2 * kLanding, fill, 2 * kLanding});
        }
        // The first corner has no corner before it to ramp from, and its stilt would have a
        // negative height.
        if (i == 0) continue;
        // The ramp ends 4.6 short of each corner, still within the landing's radius of 6, so no
        // gap opens at the joints. It is lowered by half its thickness of 1.4, so that its upper
        // face and not its middle meets the corner heights.
        const Vec3 along = Normalized(Flat(at - corner(i - 1))) * kOverlap, down = -kUp * 0.7f;
        Shape ramp = Beam(corner(i - 1) + along + down, at - along + down, {kWalkWidth, 1.4f}, kWafer);
        ramp.pattern = Pattern::Tiles;
        ramp.patternSize = 2.5f;
        ramp.patternColor = kGinger;
        land.map.Solid(ramp);
        // The block leans with the ramp. Its centre lies half of both thicknesses below the
        // ramp's, measured along the tilt, so its top rests against the ramp's underside.
        const Quat tilt = Euler(ramp.rotation);
        land.map
            .Block(ramp.position - tilt * kUp * ((ramp.size.y + kHeadroom) / 2), {ramp.size.x, kHeadroom, ramp.size.z},
                   ramp.rotation)
            .layer = game::layers::kBoundary;
        const float stilt = at.y - body.foot.y - 1.6f;
        land.Box({at, tier.walkFrom + i * kFaceAngle}, {0, -stilt - 1.6f, 2}, {2, stilt, 2},
                 Patterned(kIcing, Pattern::StripesZ, 1.6f, kJam));
    }
}

void AddCandle(FindMapBuilder& land, Vec3 foot, float radius, float height, Color color) {
    land.map.Solid(Butte{foot, radius, height}.Prism(Patterned(color, Pattern::StripesZ, 2.2f, kIcing)));
}

void AddLitCandle(FindMapBuilder& land, Vec3 foot, float height, Color color) {
    AddCandle(land, foot, 1.5f, height, color);
    const Vec3 wick = foot + kUp * height;
    land.map.Decor({.form = Form::Ball,
                    .position = wick + kUp * 1.9f,
                    .size = Vec3(3),
                    .color = kLemon,
                    .sides = 6,
                    .glow = true});
    land.map.Decor({.form = Form::Cone,
                    .position = wick + kUp * 4.2f,
                    .size = {2.6f, 3.6f, 2.6f},
                    .color = Color::Hex(0xffa92e),
                    .sides = 6,
                    .glow = true});
}

void DecorateCake(FindMapBuilder& land) {
    const Butte &first = kTiers[0].body, &second = kTiers[1].body, &third = kTiers[2].body, &top = kTiers[3].body;
    // The yaws on each tier keep clear of the walk that stands on it. The second tier's walk runs
    // from 75 to 165, so no strawberry is set from 60 to 150; -90 is left free as well, above the
    // first pad.
    for (const float yaw : {-150.f, -120.f, -60.f, -30.f, 0.f, 30.f, 180.f}) {
        land.map.SolidProp("strawberry", first.Rim(yaw, 4.5f), yaw, 1.1f);
    }
    for (const float yaw : {-105.f, -15.f, 15.f, 195.f}) land.map.Stem("pine_snowy", first.Rim(yaw, 11), yaw, 0.9f);
    for (const float yaw : {-30.f, 0.f, 30.f, 60.f, 90.f, 120.f})
        land.map.SolidProp("cream", second.Rim(yaw, 4.5f), yaw);
    for (const float yaw : {90.f, 120.f, 150.f, 180.f}) land.map.SolidProp("gumdrop", third.Rim(yaw, 4), yaw, 1.3f);
    land.Hide(first.Rim(-135, 11));
    land.Hide(second.Rim(-45, 11));
    land.Hide(third.Rim(165, 10));

    // There are six candles and six flavours, so no colour comes twice.
    for (int i = 0; i < 6; ++i) AddLitCandle(land, top.Rim(i * 60 + 30.f, 7), 13, Flavour(i));
    // The great candle has gone out, and only a flier gets to sit on it.
    constexpr float kGreatCandle = 24;
    AddCandle(land, top.Top(), 4.5f, kGreatCandle, kJam);
    land.kit.Marker(top.Top() + kUp * kGreatCandle);
    land.kit.Marker(top.Top(0, -13), 180);
    land.kit.GachaBox(top.Top(0, 14));

    // Short cuts, for whoever has fallen off.
    land.Pad(first.Face(-90).At(0, 0, 7), first.height);
    // The second argument is the rise from the pad, not a height in the world: 18 here, because
    // this pad already stands on the first tier, at 20.
    land.Pad(second.Face(-75).At(0, 0, 9), second.height);
}

void AddJamCellar(FindMapBuilder& land) {
    const Site cellar{kTiers[0].body.foot + kUp * 0.5f};
    // The ceiling is at 0.5 + 15.6 = 16.1, under the icing that begins at 17.5, and the corners
    // are about 50 from the axis of a tier whose radius is 80. A bigger room or a smaller tier has
    // to keep these margins.
    const Bounds room{cellar.At(-36, 0, -34), cellar.At(36, 15.6f, 34)};
    AddChamber(land.details, room, Patterned(Color::Hex(0xf3c877), Pattern::StripesZ, 4, Color::Hex(0xffeed0)),
               Patterned(kChocolate, Pattern::Tiles, 6));
    land.kit.Teleport({.name = "Jam Cellar", .pad = {6, 0, -152}, .destination = cellar.At(0, 0, 14), .room = room});
    int count = 0;
    for (const Vec2 at : {Vec2(-16, -26), Vec2(16, -26), Vec2(-28, -12), Vec2(28, -12), Vec2(-28, 4), Vec2(28, 4),
                          Vec2(-18, 20), Vec2(20, 27)}) {
        const Butte jar{cellar.At(at.x, 0, at.y), 4.5f, 8};
        // Eight jars share six flavours, so the last two repeat the colours of the first two.
        land.details.Solid(jar.Prism({.color = Flavour(count++)}));
        land.details.Decor(Butte{jar.foot + kUp * 2.5f, 4.6f, 3}.Prism({.color = kIcing}));
        land.details.Solid(Butte{jar.Top(), 4.9f, 1.4f}.Prism(Patterned(kJam, Pattern::Checker, 1.4f, kIcing)));
    }
    const Butte tart{cellar.At(0, 0, -12), 9, 1, 10};
    land.details.Solid(tart.Prism(Patterned(kJam, Pattern::Tiles, 3, kWafer)));
    land.kit.Marker(tart.Top());
    land.kit.Marker(cellar.At(-29, 0, 27), 90);
    for (const float x : {-11.f, 11.f}) land.details.SolidProp("strawberry", cellar.At(x, 0, -2));
    effects::Add(land.map.root, "Glints", effects::Sparkles(kPink, {50, 8, 40}), cellar.At(0, 4, -8));
}

void AddMacaron(FindMapBuilder& land, Vec3 top, float radius, Color color) {
    // The layers are hung from the top, which is the surface to stand on: their feet are at 1.8,
    // 1.8 + 1.1 = 2.9 and 2.9 + 1.8 = 4.7 below it. The opposite flares make the two shells mirror
    // each other around the filling.
    land.map.Solid(Butte{top - kUp * 1.8f, radius, 1.8f, 10, 0.9f}.Prism({.color = color}));
    land.map.Solid(Butte{top - kUp * 2.9f, radius + 0.2f, 1.1f, 10}.Prism({.color = kIcing}));
    land.map.Solid(Butte{top - kUp * 4.7f, radius + 0.9f, 1.8f, 10, -0.9f}.Prism({.color = color}));
}

/// An ice cream whose scoop has been licked flat.
void AddFloatingCone(FindMapBuilder& land, Vec3 top, float radius, Color color) {
    const float height = radius * 2;
    land.map.Solid(Butte{top - kUp * 3.5f, radius, 3.5f, 10, 2}.Prism({.color = color}));
    // A flare of minus the radius draws the foot in to 0.5, nearly a point.
    land.map.Solid(Butte{top - kUp * (3.5f + height), radius + 0.5f, height, 10, -radius}.Prism(
        Patterned(kWafer, Pattern::Tiles, 2.5f, kGinger)));
}

}  // namespace

void AddCake(FindMapBuilder& land) {
    for (const Tier& tier : kTiers) {
        AddTier(land, tier);
        AddSpiralWalk(land, tier);
    }
    // The sign is on the face where the first walk begins, from -45 to -15. At 12 up it clears the
    // ramp, which has climbed to only 6.8 by the end of that face.
    AddSignboard(land.map, kTiers[0].body.Face(-30).Moved({8, 12, 1.1f}), "TO THE TOP", 20, kJam);
    DecorateCake(land);
    AddJamCellar(land);
}

void AddFloatingSweets(FindMapBuilder& land) {
    int count = 0;
    // With the first two cones these form one chain, in the order listed. It starts at 55, just
    // over the third tier's top at 54, passes the halfway cone after the third macaron and ends at
    // 61. No step rises by more than 2.
    for (const Vec3 top : {Vec3(-31, 55, -108), Vec3(-43, 56, -123), Vec3(-60, 58, -132), Vec3(-103, 59, -127),
                           Vec3(-118, 57, -114), Vec3(-127, 55, -97), Vec3(-132, 57, -78), Vec3(-127, 59, -59)}) {
        AddMacaron(land, top, 5.5f, Flavour(count++));
    }
    const Vec3 halfway{-82, 60, -135}, end{-130, 61, -35}, aloft{112, 78, -4};
    AddFloatingCone(land, halfway, 8, kMint);
    AddFloatingCone(land, end, 11, kPink);
    AddFloatingCone(land, aloft, 8, kBerry);
    land.map.SolidProp("cream", end + Vec3(2, 0, -3));
    for (const Vec3 place : {halfway, end + Vec3(-2, 0, 6), aloft}) land.Hide(place);
}

}  // namespace content::candy
