// The farm, and the park with its hedge maze.
#include "content/find/ToyTownPlan.h"

namespace content::town {
namespace {

// Lays out the farm and the park by adding ground patches, buildings, props and hiding places to
// the Town passed in. AddFarm puts down the paths first and then calls a builder for each part,
// while AddPark builds the maze and places the pond, toadstools and trees itself. Most places are
// world coordinates, but the barn and the stack of bales are built relative to a Site. Many hiding
// places depend on the height of what is under them, so a change of size has to be carried over to
// the matching Hide call.
constexpr Color kStraw = Color::Hex(0xf5cb4a);
constexpr Color kSoil = Color::Hex(0xa8703f);

void AddBarn(Town& town, const Site& site) {
    const Building barn{.size = {46, 22, 36},
                        .wall = Color::Hex(0xf0524a),
                        .trim = Color::Hex(0x6b7aa8),
                        .pattern = Pattern::Planks,
                        .roof = Building::Roof::Hipped,
                        .doors = Building::Doors::FrontAndBack,
                        .doorway = {14, 14},
                        .sign = "BARN"};
    AddBuilding(town.map, site, barn);
    // Inside, where the camera has little room, the loft and the bales hide a player beside or under them, and are
    // seen through meanwhile.
    const Shape bales = Patterned(kStraw, Pattern::Bricks, 4);
    // The loft's floor is 10 up, and its edge is at x = -9.2. The first bales, 5 high and reaching
    // to x = -8.5, make a step halfway up to it.
    town.LowWall(site, {-15.5f, 9, 0}, {12.6f, 1, 33.6f}, Patterned(kWood, Pattern::Planks, 4));
    town.LowWall(site, {-5, 0, -4}, {7, 5, 8}, bales);
    town.Hide(site, {-16, 10, 10});
    town.LowWall(site, {15, 0, -3}, {13, 6, 5}, bales);
    town.Hide(site, {16, 0.1f, -11});
    town.details.SolidProp("horse", site.At(15, 0.1f, 9), -90, 1.1f);

    // The silo's ladder is the way onto the barn.
    const Vec3 silo = site.At(35, 0, 0);
    town.Drum(silo, 17, 30, kStone);
    town.Canopy(silo + kUp * 30.f, 16, kRed);
    // The silo's radius is 8.5, so the ladder stands 0.4 clear of it. kForward is a world
    // direction, which suits a barn without yaw; a turned one would need the site's own direction
    // here.
    town.map.Ladder(silo + kForward * 8.9f, 30, 180, kYellow);
    town.Hide(silo + kUp * 30.f);
    town.Hide(site, {0, barn.Top(), 0});
    town.Hide(site, {26, 0, -19});
}

void AddWindmill(Town& town, Vec3 foot) {
    constexpr float kScale = 1.9f;
    town.map.Animated("windmill", foot, -45, kScale);
    // Two square blocks, an eighth of a turn apart, approximate a round tower: a wide pair from 0
    // to 18 and a narrower one from 18 to 44. Their sizes are not derived from kScale, so a change
    // of scale means changing them too.
    for (const float yaw : {0.f, 45.f}) {
        town.map.Block(foot + kUp * 9.f, {21, 18, 21}, {0, yaw, 0});
        town.map.Block(foot + kUp * 31.f, {16, 26, 16}, {0, yaw, 0});
    }
    town.Hide(foot + Vec3(15, 0, -14));
}

void AddFields(Town& town) {
    town.Patch({}, {238, 0, -140}, {60, 52}, Patterned(kSoil, Pattern::StripesZ, 4));
    // Column and row of the plants left out for a hiding place: {5, 1} is at x = 254, z = -150.
    // The comparison is of floats, but small whole numbers are exact.
    const Vec2 clearings[] = {{5, 1}, {1, 2}};
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 5; ++row) {
            // The rows keep 6 clear of the soil's edges: x runs from 214 to 262 on a patch from
            // 208 to 268, and z from -160 to -120 on one from -166 to -114.
            const Vec3 place{214 + 8.f * column, 0, -160 + 10.f * row};
            if (std::ranges::count(clearings, Vec2(column, row))) {
                town.Hide(place);
            } else {
                // The yaw takes one of four values, from -70 to -34 in steps of 12. Column 2, row
                // 1 gives 7 % 4 = 3, hence -34.
                town.details.Prop("sunflower", place, -70.f + (column * 3 + row) % 4 * 12, 1.5f);
            }
        }
    }

    // The line is left open between its last point and its first, which makes the way into the
    // pen.
    town.Fence("fence", {{160, 0, -150}, {160, 0, -116}, {200, 0, -116}, {200, 0, -156}, {172, 0, -156}});
    for (const Vec3 sheep : {Vec3(170, 0, -126), Vec3(184, 0, -145), Vec3(182, 0, -128), Vec3(193, 0, -137)}) {
        town.details.SolidProp("sheep", sheep, sheep.x * 37, 1.3f);
    }
    town.Hide({193, 0, -123});

    const Site stack{{226, 0, -192}, 20};
    for (int tier = 0; tier < 3; ++tier) {
        // Widths of 26, 17 and 8 leave a ledge of 4.5 all round each tier to climb by, and three
        // tiers of 5 put the top at 15.
        const float width = 26 - 9.f * tier;
        town.LowWall(stack, {0, 5.f * tier, 0}, {width, 5, width}, Patterned(kStraw, Pattern::Bricks, 5));
    }
    town.Hide(stack, {0, 15, 0});
    town.map.SolidProp("hay", {257, 0, -186}, 90, 1.8f);
    town.map.SolidProp("hay", {258, 0, -196}, 80, 1.8f);
    town.Hide({268, 0, -191});
}

void AddFarmhouse(Town& town) {
    town.map.SolidProp("house_yellow", {126, 0, -182}, 90, 1.4f);
    town.Hide({111, 0, -176});
    town.Pad({144, 0, -190}, 22);
    // The factor is the scale that the house is placed with above. The two must stay equal for
    // this to sit on the ridge.
    town.Hide({126, kHouseRidge * 1.4f, -176});
    town.Trees({"tree_apple"}, {{116, -222}, {134, -216}, {118, -246}, {116, -266}, {138, -262}});
    town.Hide({128, 0, -254});
    town.details.SolidProp("crate", {130, 0, -246}, 25);
    town.map.SolidProp("car_yellow", {190, 0, -186}, -60, 1.3f);
    town.Trees({"tree_autumn", "tree_round"}, {{114, -148}, {150, -113}});
    town.details.Prop("bush_berry", {119, 0, -156}, 20, 1.6f);
    town.Hide({124, 0, -162});
    town.Hide({172, 0, -267});
    town.details.SolidProp("barrel", {164, 0, -262}, 0, 1.4f);
}

void AddHedgeMaze(Town& town) {
    // b: a brainrot, o: the middle, f: flowers.
    auto marks =
        AddMaze(town.map, {.plan = {"######### #####",  //
                                    "#b  #f    #  b#",  //
                                    "### # ### # ###",  //
                                    "#f    #b#     #",  //
                                    "# ##### ##### #",  //
                                    "#   #     #b  #",  //
                                    "### #     #####",  //
                                    "    #  o     f#",  //
                                    "# ###     ### #",  //
                                    "# #b#     #b# #",  //
                                    "# # ####### # #",  //
                                    "#    f  #b    #",  //
                                    "# ##### ##### #",  //
                                    "#    b#      f#",  //
                                    "###############"},
                           // Its outer wall stands on the town's edge, which leaves no alley behind it.
                           .corner = {kEdge - 130, 0, -65},
                           .height = 9,
                           .look = Patterned(Color::Hex(0x2fa648), Pattern::Checker, 2.25f, Color::Hex(0x38b552))});
    // Indexing the map by a letter that the plan lacks gives an empty list, so the loop then does
    // nothing.
    for (const Vec3 place : marks['b']) town.Hide(place);
    for (const Vec3 place : marks['f']) town.details.Prop("flowers", place + Vec3(3, 0, 3), place.x, 1.3f);

    // The plan must keep an 'o', since front() on an empty list is undefined. Everything in the
    // middle is placed from this point and moves with it.
    const Vec3 middle = marks['o'].front();
    town.Drum(middle, 22, 1, kCream);
    town.Canopy(middle + kUp, 20, kPink);
    town.Hide(middle + kUp);
    town.kit.ClueSign(middle + Vec3(-19, 0, 0), 90, "Bank code\n5 3 ? ?");
    town.kit.GachaBox(middle + Vec3(0, 0, 18), 90);
    town.Gateway({{139, 0, 0}, -90}, "MAZE", kGreen);
    // The path runs along z = 0 to meet the opening at the left end of the plan's eighth row, the
    // middle one of fifteen.
    town.Patch({}, {125.5f, 0, 0}, {41, 12}, Patterned(kSand, Pattern::Bricks, 4));
}

}  // namespace

void AddFarm(Town& town) {
    town.Gateway({{118, 0, -118}, -45}, "FARM", kOrange);
    town.Patch({{142, 0, -142}, -45}, {}, {12, 92}, Patterned(kSand, Pattern::Bricks, 4));
    // Raised by 0.03 because its far end overlaps the slanting path, and two surfaces at one
    // height would flicker. The near end, at z = -218, meets the front of the barn.
    town.Patch({}, {172, 0.03f, -194}, {12, 48}, Patterned(kSand, Pattern::Bricks, 4));
    AddBarn(town, {{172, 0, -236}});
    AddWindmill(town, {248, 0, -246});
    AddFields(town);
    AddFarmhouse(town);
}

void AddPark(Town& town) {
    AddHedgeMaze(town);

    const Vec3 pond{123, 0, 44};
    town.Patch({pond}, {}, {30, 44}, {.form = Form::Cylinder, .color = kWater, .sides = 12});
    town.details.SolidProp("duck", pond + Vec3(-4, 0, -10), 200, 0.8f);
    for (const Vec3 reeds : {Vec3(9, 0, 8), Vec3(3, 0, 6), Vec3(-2, 0, 11)})
        town.details.Prop("reeds", pond + reeds, 0, 1.7f);
    // A leaf on the water, 0.4 thick, which is why the hiding place on it is at that height.
    town.Drum(pond + Vec3(5, 0, 13), 8, 0.4f, kGreen);
    town.Hide(pond + Vec3(5, 0.4f, 13));

    // Toadstools to hop up.
    for (int i = 0; i < 3; ++i) {
        // The feet zigzag between x = 122 and 114, about 17 apart, so caps 14 wide leave a gap of
        // some 3 to jump, with a rise of 5 each time.
        const Vec3 foot{i % 2 ? 114.f : 122.f, 0, -26 - 15.f * i};
        const float height = 5.f * (i + 1);
        // The stem stops 2 short of the height and the cap fills the rest, so the tops are at 5,
        // 10 and 15. The last is where the brainrot below stands.
        town.Drum(foot, 4, height - 2, kCream);
        town.Drum(foot + kUp * (height - 2), 14, 2, Paint(i * 4), 0.8f, true);  // Over a player under it.
    }
    town.Hide({122, 15, -56});

    town.Trees({"tree_round", "tree_blossom", "tree_tall"},
               {{114, -76}, {166, -77}, {190, -75}, {256, -76}, {116, 76}, {160, 76}, {204, 77}, {248, 76}}, 1.1f);
    town.details.Prop("bush", {258, 0, -69}, 90, 1.6f);
    town.Hide({267, 0, -72});
    town.details.SolidProp("bench", {182, 0, 79}, 0, 1.3f);
    town.Hide({182, 0, 71});
    town.details.SolidProp("log", {256, 0, 72}, 90, 1.4f);
    town.Hide({267, 0, 72});
    town.details.Scatter({"flowers", "flower"}, {{108, 9}, {138, 18}}, 0, 4, 2);
}

}  // namespace content::town
