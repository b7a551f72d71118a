// The castle, and the caves in the hill under it.
#include "content/find/ToyTownPlan.h"
#include "engine/core/Random.h"

namespace content::town {
namespace {

// Builds a hill in layers: a maze of caves at ground level, a ceiling and a cap of turf over it,
// and on the cap a walled court with a keep. AddCastle runs the builders in turn, and each adds
// shapes, props and hiding places to the one Town it is given. They share the heights below, so
// the caves, the stairs, the pines and the court move together when one of these changes.
// Positions written as plain numbers, such as the foot of the stairs, do not follow and must be
// moved by hand.
constexpr float kCaveHeight = 19;
constexpr float kHillTop = 22;
constexpr float kRampart = 15;
constexpr float kTowerTop = 20;
// The cave plan fills this exactly: 11 columns, by turns 8 and 20 wide, make 6 * 8 + 5 * 20 = 148,
// and 9 rows make 5 * 8 + 4 * 20 = 120. Change one and the other must follow.
const Rect kHill{{-74, -260}, {74, -140}};

void AddGlowingStalactites(Town& town) {
    // The seed is fixed, so the cones hang alike in every run. One more draw inside the loop would
    // move all those after it.
    Random random(7);
    for (int i = 0; i < 70; ++i) {
        const float length = random.Float(3, 6);
        const float x = random.Float(kHill.min.x + 6, kHill.max.x - 6),
                    z = random.Float(kHill.min.y + 6, kHill.max.y - 6);
        // Turned upside down, with its middle half a length below the ceiling, so that the wide
        // end meets the ceiling: one 5 long reaches from 19 down to 14.
        town.details.Decor({.form = Form::Cone,
                            .position = {x, kCaveHeight - length / 2, z},
                            .size = {length / 2, length, length / 2},
                            .color = i % 3 ? Color::Hex(0x6ff0ff) : Color::Hex(0xff9ae8),
                            .rotation = {180, x * 9, 0},
                            .sides = 4,
                            .glow = true});
    }
}

void AddCaves(Town& town) {
    // b: a brainrot, c: crystals, m: mushrooms.
    auto marks = AddMaze(town.map, {.plan = {"###########",  //
                                             "#b c#b   m#",  //
                                             "### ##### #",  //
                                             "#m     c#b#",  //
                                             "# #  b  # #",  //
                                             "#b#c   m   ",  //
                                             "### ### ###",  //
                                             "   c#b   b#",  //
                                             "####### ###"},
                                    .corner = {kHill.min.x, 0, kHill.min.y},
                                    .widths = {8, 20},
                                    .height = kCaveHeight,
                                    .look = Patterned(Color::Hex(0x8a7cb8), Pattern::Bricks, 7)});
    for (const Vec3 place : marks['b']) town.Hide(place);
    for (const Vec3 place : marks['c']) town.details.SolidProp("crystal", place + Vec3(0, 0, -6), place.x * 9, 1.1f);
    for (const Vec3 place : marks['m']) town.details.Stem("mushroom_giant", place + Vec3(-3, 0, -4), place.x, 0.7f);
    AddGlowingStalactites(town);
    town.details.Decor(MapBuilder::Slab(kHill, 0.08f, Patterned(Color::Hex(0x554a86), Pattern::Tiles, 7), 0.1f));
    // The ceiling fills 19 to 19.5 and the turf 19.5 to 22, so the two meet without a gap. The
    // turf juts out 1.5 beyond the hill on every side.
    town.map.Solid(MapBuilder::Slab(kHill, kCaveHeight + 0.5f, {.color = Color::Hex(0x4a4078)}, 0.5f));
    town.map.Solid(MapBuilder::Slab({kHill.min - 1.5f, kHill.max + 1.5f}, kHillTop,
                                    Patterned(Color::Hex(0x62cc44), Pattern::Studs, 5), kHillTop - kCaveHeight - 0.5f));

    AddSignboard(town.map, {{28, 17, -138}}, "CAVES", 16, kPurple);
    town.details.SolidProp("chest", {21, 0, -177}, 30, 1.2f);
    for (const float x : {15.f, 41.f}) town.details.Stem("torch", {x, 0, -137});
}

void AddHillside(Town& town) {
    // The flight ends at z = -138.5, which is the lip of the turf: the hill's edge at -140 plus
    // its overhang of 1.5.
    town.map.Stairs({0, 0, -108}, {0, kHillTop, -138.5f}, 16, kStone);
    town.Hide({0, 0, -134});
    town.map.SolidProp("boulder", {-34, 0, -136}, 10, 1.6f);
    town.map.SolidProp("boulder", {62, 0, -137}, -20, 1.4f);
    town.map.SolidProp("boulder", {-76, 0, -225}, 80, 1.2f);
    town.Trees({"pine", "tree_round"}, {{-70, -118}, {-50, -124}, {76, -116}, {80, -245}}, 1.1f);
    town.Hide({-60, 0, -133});
    town.Hide({20, 0, -268});
    town.details.SolidProp("barrel", {32, 0, -270}, 0, 1.4f);
    // Just outside the lip at x = -75.5, with the hill's full height as its throw, this is a way
    // up without the stairs.
    town.Pad({-81, 0, -200}, kHillTop);
    town.details.Scatter({"flowers", "grass", "flower"}, {{12, -130}, {80, -110}}, 0, 6, 1);

    for (const Vec2 place : {Vec2(-62, -152), Vec2(64, -154), Vec2(-64, -236), Vec2(62, -240), Vec2(-62, -200)}) {
        town.map.Stem("pine", {place.x, kHillTop, place.y}, place.y, 1.1f);
    }
    town.map.SolidProp("tent", {60, kHillTop, -196}, 0, 1.3f);
    town.details.Prop("campfire", {60, kHillTop, -180});
    town.Hide({60, kHillTop, -210});
    town.Hide({-64, kHillTop, -249});
}

/// A wall with a walk along its top and battlements on its outer, +z, side.
void AddRampart(Town& town, const Site& site, float length, float foot = 0) {
    const Shape masonry = Patterned(Color::Hex(0xf2f0fa), Pattern::Bricks, 4);
    // It hides a player who walks beside it or up the stairs along it from a camera that has risen over it.
    town.map.Together([&] {
        // The top stays at kRampart whatever the foot is, so a piece raised to leave an opening
        // still carries the walk on at the same level.
        town.LowWall(site, {0, foot, 0}, {length, kRampart - foot, 8}, masonry);
        // One for each whole 8 of length, spread evenly about the middle: a length of 23 gives 2,
        // at -5.75 and 5.75. A wall shorter than 8 gets none, and the division by their number is
        // then never reached.
        const int merlons = static_cast<int>(length / 8);
        for (int i = 0; i < merlons; ++i) {
            town.Box(site, {length * ((i + 0.5f) / merlons - 0.5f), kRampart, 3.3f}, {4, 3, 1.4f}, masonry.color);
        }
    });
}

void AddKeep(Town& town, const Site& site) {
    const Building keep{.size = {36, 21, 26}, .wall = Pale(kPink), .trim = kPurple, .doors = Building::Doors::Front};
    AddBuilding(town.map, site, keep);
    town.Box(site, {0, 0, -6}, {12, 1.2f, 10}, kRed);
    town.Box(site, {0, 1.2f, -10.4f}, {8, 9, 1.2f}, kYellow);
    town.Hide(site, {0, 1.2f, -6});
    for (const float x : {-12.f, 12.f}) town.details.SolidProp("chest", site.At(x, 0.1f, -8), 0, 1.2f);

    const Vec3 roof = site.At(0, keep.size.y, 0);
    town.Drum(roof, 14, 24, kCream);
    // The last number scales the top against the foot: 14 * 1.35 = 18.9, wide enough to carry the
    // canopy of 18.
    town.Drum(roof + kUp * 24.f, 14, 3, kPurple, 1.35f);
    town.Canopy(roof + kUp * 27.f, 18, kPink);
    town.map.Prop("flag", roof + kUp * 50.f);
    town.Hide(roof + kUp * 27.f);
    // These offsets are along the world's axes, not the site's. They fit the keep because the
    // court has no yaw.
    town.Hide(roof + Vec3(12, 0, -6));
}

void AddWallsAndTowers(Town& town, const Site& court) {
    constexpr float kHalf = 38;
    for (int side = 0; side < 4; ++side) {
        // Turned about the middle of the court first and then moved out, so that +z is the outer
        // side of each wall, as AddRampart needs.
        const Site wall = court.Moved({}, 90.f * side).Moved({0, 0, kHalf});
        if (side > 0) {
            AddRampart(town, wall, 2 * kHalf - 14);
        } else {
            // The front is in three pieces. Those at the sides reach from 8 to 31 either way, and
            // the middle one starts 13 up, which leaves a gate 16 wide and 13 high.
            for (const float x : {-19.5f, 19.5f}) AddRampart(town, wall.Moved({x, 0, 0}), 23);
            AddRampart(town, wall, 16, 13);
            town.Hide(wall, {0, kRampart, -0.8f});
            for (const float x : {-15.f, 15.f}) town.Box(wall, {x, 4, 4}, {5, 9, 0.5f}, kRed);
        }
        // One corner for each side gives four towers with none doubled. Their radius of 9.5
        // reaches in to 28.5, so they swallow the wall ends at 31.
        const Vec3 tower = wall.At(kHalf, 0, 0);
        town.Drum(tower, 19, kTowerTop, Pale(kBlue));
        town.Canopy(tower + kUp * kTowerTop, 18, side % 2 ? kRed : kBlue);
        town.Hide(tower + kUp * kTowerTop);
    }
    // The stairs end at z = -2, where the platform, 10 deep about -7, begins. The platform's edge
    // at x = -34 touches the inner face of the rampart, so the player can step across.
    town.map.Stairs(court.At(-29, 0, 22), court.At(-29, kRampart, -2), 9, kStone);
    AddPlatform(town.map, court.At(-29, kRampart, -7), {10, 10}, kStone, court.origin.y);
    town.Hide(court, {-27, 0, -22});
    town.map.SolidProp("horse", court.At(24, 0, 14), -50, 1.4f);
    town.Hide(court, {27, 0, -12});
    town.details.SolidProp("hay", court.At(27, 0, -2), 20, 1.3f);
}

}  // namespace

void AddCastle(Town& town) {
    AddCaves(town);
    AddHillside(town);
    const Site court{{0, kHillTop, -204}};
    AddWallsAndTowers(town, court);
    // The back of the keep comes to 20 + 13 = 33 behind the middle of the court, 1 short of the
    // rear rampart's inner face at 34.
    AddKeep(town, court.Moved({0, 0, -20}));
    // The strip runs from z = -7, the front of the keep, to 65, through the gate and nearly to the
    // head of the stairs.
    town.Patch(court, {0, 0, 29}, {10, 72}, {.color = kRed});
}

}  // namespace content::town
