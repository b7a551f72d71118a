/*
 * Builds the frontier street and the camp around it through two entry points, each of which runs a
 * list of helpers over the same land builder. The four houses share one plank shell and differ in
 * colours, doors and furnishing. Their pieces are given in the house's own coordinates, with +z
 * towards the street, so the rows at yaw -90 and 90 face each other. The numbers of the shell are
 * repeated in the furnishing: walls 17 high, a front face at z 13 and a doorway of 10 by 11 must
 * change together with what is placed against them.
 */
#include "content/find/CanyonPlan.h"

// The frontier street where the player starts, and what lies behind it.
namespace content::canyon {
namespace {

using Doors = Building::Doors;

/// A plank building whose false front carries its name.
Building AddFrontierHouse(FindMapBuilder& land, const Site& site, const char* name, Color wall, Color trim,
                          Doors doors) {
    const Building house{.size = {34, 17, 26},
                         .wall = wall,
                         .trim = trim,
                         .pattern = Pattern::Planks,
                         .doors = doors,
                         .doorway = {10, 11},
                         .awnings = true};
    AddBuilding(land.map, site, house, [&](MapBuilder& pieces) {
        // The false front.
        pieces.Solid(FindMapBuilder::BoxShape(site, {0, 18, 12.4f}, {28, 3, 1.2f}, {.color = wall}));
        // Heights here are those of a box's underside, so the pieces stack: 18 + 3 = 21 and 21 +
        // 2.5 = 23.5. With its centre at z 12.4 and a depth of 1.2, the front ends flush with the
        // wall at 13, and the signboard at 13.6 clears it.
        pieces.Solid(FindMapBuilder::BoxShape(site, {0, 21, 12.4f}, {16, 2.5f, 1.2f}, {.color = wall}));
        pieces.Solid(FindMapBuilder::BoxShape(site, {0, 23.5f, 12.4f}, {18, 0.9f, 2}, {.color = trim}));
        AddSignboard(pieces, site.Moved({0, 16, 13.6f}), name, 20, trim.Shaded(0.75f));
    });
    // The porch is 7 deep around z 16.5, so it runs from the front wall at 13 to 20.
    land.Patch(site, {0, 0.1f, 16.5f}, {36, 7}, Patterned(kWood, Pattern::Planks, 4));
    // Returned so that a caller can fit a roof ladder to the same dimensions.
    return house;
}

void AddSaloon(FindMapBuilder& land) {
    const Site site{{42, 0, 108}, -90};
    const Building saloon = AddFrontierHouse(land, site, "SALOON", Color::Hex(0xf5b04a), kRed, Doors::FrontAndBack);
    land.Box(site, {10.5f, 0, -1}, {11, 3.4f, 2.2f}, Patterned(kWood, Pattern::Planks, 2));
    land.Box(site, {10.3f, 3.4f, -1}, {11.4f, 0.6f, 3}, kDarkWood);
    // This starts one step short, because each glass advances it before being placed: 6.7, 8.9,
    // 11.1 and 13.3, within the counter's 4.6 to 16. The counter's top is at 3.4 + 0.6 = 4, and a
    // glass 1.8 high centred at 4.9 stands right on it.
    float along = 4.5f;
    for (const Color juice : {kRed, kTurquoise, kGold, kRed}) {
        land.details.Decor({.form = Form::Cylinder,
                            .position = site.At(along += 2.2f, 4.9f, -1),
                            .size = {1, 1.8f, 1},
                            .color = juice,
                            .sides = 6,
                            .taper = 0.45f});
    }
    land.Rug(site, {8, 20}, kRed);
    land.details.SolidProp("barrel", site.At(13.5f, 0.1f, 9.5f));
    land.Hide(site, {11, 0.1f, -7});
    for (const float z : {-6.f, 6.f}) {
        land.Drum(site.At(-11, 0, z), 1.2f, 2.6f, kDarkWood);
        land.Drum(site.At(-11, 2.6f, z), 6, 0.6f, Color::Hex(0x3fae5a));
    }
    AddRoofLadder(land.map, site, saloon, 180, 11);
    // The half turn about the middle of the house brings z -7 to +7, so this spot is on the roof
    // just behind the false front, while the ladder goes up the other side.
    land.Hide(site.Moved({}, 180), {0, 17, -7});
    land.details.SolidProp("barrel", site.At(15, 0, 16));
    // Holds the first half of the code set in AddBank. The sign in the mine holds the second half,
    // so the three must change together.
    land.kit.ClueSign(site.At(8, 17, -8), site.yaw, "Bank code\n7 1 _ _");
}

void AddStore(FindMapBuilder& land) {
    const Site site{{42, 0, 68}, -90};
    AddFrontierHouse(land, site, "STORE", Color::Hex(0x6cc7c0), Color::Hex(0x2f7fb8), Doors::Shut);
    // The stock at the back is the way onto the roof.
    for (const Vec3 at : {Vec3(8, 0, -16.4f), Vec3(1.6f, 0, -16.4f), Vec3(1.6f, 6, -16.4f)}) {
        // The third crate rests on the second at y 6, which matches 4 * 1.5. The climb therefore
        // goes to about 6, then 12, then the roof at 17.
        land.map.Prop("crate", site.At(at.x, at.y, at.z), 0, 1.5f, Vec3(4));
    }
    land.Hide(site, {-10, 17, 6});
}

void AddBank(FindMapBuilder& land) {
    const Site site{{-42, 0, 108}, 90};
    AddFrontierHouse(land, site, "BANK", Color::Hex(0xf3e2c0), Color::Hex(0x3f9a58), Doors::Front);
    // The door fills the shell's own doorway, so its size and its z of 12.4 must follow
    // AddFrontierHouse. The keypad stands at z 17.5, outside the wall, where it can be reached
    // while the door is closed.
    land.kit.Keypad({.keypad = site.At(11.5f, 0, 17.5f),
                     .yaw = site.yaw,
                     .door = site.At(0, 0, 12.4f),
                     .doorSize = {10, 11},
                     .code = "7148"});
    land.Hide(site, {0, 0.1f, -2});
    for (const float x : {-11.f, 11.f}) {
        // The turn depends on the side: x of -11 and 11 gives 66 degrees either way from the
        // house's yaw, so the chests mirror each other.
        land.details.SolidProp("chest", site.At(x, 0.1f, 4), site.yaw - x * 6, 1.3f);
        land.Drum(site.At(x, 0, -7), 9, 3.5f, kGold, 0.25f);
    }
}

void AddJail(FindMapBuilder& land) {
    const Site site{{-42, 0, 68}, 90};
    AddFrontierHouse(land, site, "SHERIFF", Color::Hex(0xd9755a), Color::Hex(0x5a4a8a), Doors::Front);
    // The cell has been left open.
    for (float z = -11; z < 4; z += 2) land.Box(site, {7, 0, z}, {0.5f, 16, 0.5f}, kIron);
    land.Box(site, {-9, 0, -4}, {4.2f, 2.8f, 8}, Patterned(kWood, Pattern::Planks, 2));
    land.Box(site, {-9, 2.8f, -4}, {5, 0.5f, 9}, kDarkWood);
    land.details.Prop("star", site.At(-9, 4.7f, -4), site.yaw + 60, 0.55f);
    land.details.SolidProp("chest", site.At(-12.5f, 0.1f, 7), site.yaw + 90, 1.2f);
    land.details.SolidProp("bench", site.At(0, 0.1f, -10), site.yaw, 1.2f);
    land.Rug(site.Moved({0, 0, 2}), {8, 14}, Color::Hex(0x5a4a8a));
    // Behind the bars, which stand along x 7 from z -11 to 3. The rest of the room's depth has no
    // bars and is the way in.
    land.Hide(site, {11.6f, 0.1f, -7});
}

void AddWaterTower(FindMapBuilder& land) {
    // Never drawn as a whole: it gives the ladder and the top their measures. The tank starts at
    // 20 and is 12 high, which must add up to the 32 here.
    const Butte tower{{-80, 0, 92}, 9, 32};
    for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
        const Vec3 out = YawDirection(yaw), next = YawDirection(yaw + 90);
        land.map.Solid(Beam(tower.foot + out * 10.f, tower.foot + out * 7.f + kUp * 20.f, Vec2(1.4f), kDarkWood));
        // A brace starts on its own leg and ends on the next one. The legs lean in from 10 to 7
        // over a height of 20, so at height 9 a leg is 10 - 3 * 9 / 20 = 8.65 out, hence the 8.6.
        land.map.Decor(
            Beam(tower.foot + out * 8.6f + kUp * 9.f, tower.foot + next * 7.f + kUp * 19.f, Vec2(0.7f), kWood));
    }
    land.map.Solid(Butte{tower.foot + kUp * 20.f, tower.radius, 12}.Prism(Patterned(kWood, Pattern::Planks, 4)));
    for (const float y : {22.f, 29.f}) {
        land.map.Decor(Butte{tower.foot + kUp * y, tower.radius + 0.15f, 0.8f}.Prism({.color = kIron}));
    }
    AddButteLadder(land.map, tower, 0, kDarkWood);
    land.Hide(tower.Top(0, -2));
}

/// Open at both ends, with room to stand under its hood.
void AddWagon(FindMapBuilder& land, const Site& site) {
    land.map.Together([&] {
        land.Wheels(site, 11, 10);
        land.Box(site, {0, 2.4f, 0}, {9, 1.6f, 16}, kWood);
        // Half of the hood's outline as pairs of x and height, from the top of the bed at 2.4 +
        // 1.6 = 4 up to the ridge at x 0. Four points make three panels, and the loop over the
        // sides mirrors them.
        const Vec2 hood[] = {{4.3f, 4}, {5.2f, 8.5f}, {3.4f, 12}, {0, 13}};
        for (const float side : {-1.f, 1.f}) {
            for (size_t i = 1; i < std::size(hood); ++i) {
                const Vec2 from = hood[i - 1], to = hood[i];
                // A camera that has no room under the hood looks through it from beyond.
                land.map
                    .Solid(Beam(site.At(side * from.x, from.y, 0), site.At(side * to.x, to.y, 0), {14, 0.4f}, kCanvas))
                    .tag = game::tags::kSeenThrough;
            }
        }
        land.map.Decor(Beam(site.At(0, 2.8f, 8), site.At(0, 0.2f, 15), Vec2(0.6f), kDarkWood));
    });
}

void AddWagonCamp(FindMapBuilder& land) {
    const Site camp{{-118, 0, 122}};
    land.details.SolidProp("campfire", camp.origin, 0, 1.3f);
    for (const float yaw : {-110.f, -35.f, 70.f}) {
        // The wagon's long axis is its z, so the extra 90 degrees sets it broadside to the fire,
        // 26 away.
        const Site wagon = camp.Moved(YawDirection(yaw) * 26.f, yaw + 90);
        AddWagon(land, wagon);
        if (yaw == -35) land.Hide(wagon, {0, 4, 0});
    }
    land.map.SolidProp("tent", camp.At(8, 0, 30), 195, 1.2f);
    land.details.SolidProp("log", camp.At(0, 0, 9), 0);
    land.details.SolidProp("log", camp.At(-9, 0, -2), 80);
    land.kit.GachaBox(camp.At(16, 0, -14), 130);
}

void AddCorral(FindMapBuilder& land) {
    // The line is left open between x 92 and 104 on the side at z 132, which makes an entrance 12
    // wide.
    land.Fence("fence", {{92, 0, 132}, {76, 0, 132}, {76, 0, 160}, {132, 0, 160}, {132, 0, 132}, {104, 0, 132}});
    land.details.SolidProp("horse", {88, 0, 148}, 130);
    land.details.SolidProp("horse", {104, 0, 152}, 250);
    for (const Vec3 at : {Vec3(118, 0, 146), Vec3(118, 0, 151.5f), Vec3(122, 0, 141), Vec3(118, 4.6f, 149)}) {
        land.map.SolidProp("hay", at, 0, 1.3f);
    }
    land.Hide({126, 0, 152});
    land.map.SolidProp("red_boulder", {156, 0, 152}, 130, 1.3f);
    land.Trees({"cactus", "tree_dead"}, {{144, 160}, {160, 134}});
}

}  // namespace

void AddStreet(FindMapBuilder& land) {
    // The paving reaches x 22 on both sides, where the porches end: 42 - 20 = 22. Along z it runs
    // from 48 to 160.
    land.Patch({}, {0, 0, 104}, {44, 112}, Patterned(kTrail, Pattern::Bricks, 6, Color::Hex(0xdd9a54)));
    for (const auto add : {AddSaloon, AddStore, AddBank, AddJail}) add(land);

    FindKit& kit = land.kit;
    kit.Teacher({13, 0, 121}, -25);
    kit.Worker({-13, 0, 121}, 25);
    kit.GachaBox({-11, 0, 82}, 10);
    kit.Exhibit({-32, 0, 134}, 70);
    kit.SkinStatue({36, 0, 134}, -70);
    kit.ModeGate({44, 0, 154}, -110, 1);
    kit.ModeGate({-44, 0, 152}, 110, 3);
    kit.Marker({8, 0, 104});
    land.Gateway({{0, 0, 160}, 180}, "DUSTY CANYON", kTurquoise);
    land.Trees({"cactus"}, {{-21, 160}, {21, 159}});
    land.details.SolidProp("barrel", {-25, 0, 80});
    land.details.SolidProp("hay", {20, 0, 76}, 20);
}

void AddOutskirts(FindMapBuilder& land) {
    for (const auto add : {AddWaterTower, AddWagonCamp, AddCorral}) add(land);
}

}  // namespace content::canyon
