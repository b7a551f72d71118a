/*
 * Lays out the village around a round green: a bakery, a vault with a keypad, cottages, a
 * climbable mug and a train. The houses on the ring are placed by yaw and distance from the
 * green's centre and turned to face it, and their contents are given in the house's own
 * coordinates, so they move and turn with it. The gingerbread houses share one helper, which adds
 * the trimmings around the building that the caller describes. The people, gates and signs near
 * the start are placed directly in the world.
 */
#include "content/find/CandyPeaksPlan.h"
#include "content/world/Effects.h"

// The gingerbread village where the player starts, with its mug of cocoa and its train.
namespace content::candy {
namespace {

using Doors = Building::Doors;
using Roof = Building::Roof;

const Site kGreen{{0, 0, 108}};

/// On the ring of houses, facing the middle of the green.
Site Plot(float yaw, float distance = 54) {
    // The added half turn points the site back at the centre. At the usual 54, a house 26 deep has
    // its front at 54 - 13 = 41, just on the edge of the green's disc.
    return kGreen.Moved(YawDirection(yaw) * distance, yaw + 180);
}

/// Iced, with candy canes at its corners and sweets along its eaves.
Building AddGingerbreadHouse(FindMapBuilder& land, const Site& site, Building house) {
    // The house is a copy, so this replaces any wall colour the caller chose without touching the
    // caller's value. The changed copy is returned for callers that need the finished house, for
    // its roof ladder or its top.
    house.wall = kGinger;
    const Vec3 half = house.size / 2.f;
    // The canes go through the builder handed to the callback, not through the map directly, so
    // they are added with the building's own pieces.
    AddBuilding(land.map, site, house, [&](MapBuilder& pieces) {
        for (const float x : {-half.x, half.x}) {
            for (const float z : {-half.z, half.z}) {
                // The cane stops 0.2 below the wall's height, at 18.8 on a house of 19, so the two
                // tops do not share a plane.
                pieces.Solid(FindMapBuilder::BoxShape(site, {x, 0, z}, {1.8f, house.size.y - 0.2f, 1.8f},
                                                      Patterned(kIcing, Pattern::StripesZ, 1.6f, kJam)));
            }
        }
    });
    // The cast rounds down: the bakery's 32 gives seven sweets and a cottage's 22 gives four. Each
    // sits in the middle of an equal share of the width, so the bakery's row runs evenly from
    // -13.7 to 13.7. A house narrower than 4.5 gets none.
    const int sweets = static_cast<int>(house.size.x / 4.5f);
    for (int i = 0; i < sweets; ++i) {
        land.details.Decor(
            site.Place({.form = Form::Ball,
                        .position = {house.size.x * ((i + 0.5f) / sweets - 0.5f), house.size.y, half.z + 1.2f},
                        .size = Vec3(2.4f),
                        .color = Flavour(i),
                        .sides = 6}));
    }
    return house;
}

void AddBakery(FindMapBuilder& land) {
    const Site site = Plot(92);
    const Building bakery = AddGingerbreadHouse(
        land, site, {.size = {32, 19, 26}, .trim = kPink, .doors = Doors::Front, .sign = "BAKERY", .awnings = true});
    // The counter is 4 high, which is why the cupcake stands at 4. The hiding place is on the
    // floor behind it.
    land.Box(site, {-9.5f, 0, -1}, {11, 4, 3}, Patterned(kMint, Pattern::StripesX, 1.6f, kIcing));
    land.Rug(site, {7, 18}, kPink);
    land.details.Prop("cupcake", site.At(-9, 4, -1), 0, 0.35f);
    land.details.SolidProp("doughnut", site.At(9, 0.1f, -9), site.yaw, 0.9f);
    land.Hide(site, {-10, 0.1f, -7.4f});
    AddRoofLadder(land.map, site, bakery, 180);
    // The 19 here and in the next line repeats the bakery's height, so a taller bakery needs all
    // three changed.
    land.map.SolidProp("cupcake", site.At(6, 19, 5), 0, 1.2f);
    land.Hide(site, {-9, 19, -3});
}

void AddSugarVault(FindMapBuilder& land) {
    const Site site = Plot(-92);
    AddGingerbreadHouse(land, site,
                        {.size = {34, 19, 26},
                         .trim = kBerry,
                         .roof = Roof::Hipped,
                         .doors = Doors::Front,
                         .doorway = {10, 11},
                         .sign = "SUGAR VAULT"});
    // The door takes the same 10 by 11 as the doorway above and stands 0.6 inside the front wall,
    // whose face is at 13. The code is shown in halves on two clue signs, one in this village and
    // one at the ice cave, and has to agree with both.
    land.kit.Keypad({.keypad = site.At(-11, 0, 16),
                     .yaw = site.yaw,
                     .door = site.At(0, 0, 12.4f),
                     .doorSize = {10, 11},
                     .code = "2604"});
    land.Hide(site, {0, 0.1f, -2});
    for (const Vec3 at : {Vec3(-11, 0, -8), Vec3(-11, 4, -8), Vec3(-11, 0, -3), Vec3(11, 0, -7), Vec3(11, 0, 4)}) {
        // A cube's position is its centre, so it is raised by half its size to rest on the floor.
        // The turn depends on the place: the lower cube of the stack gets -32 degrees and the one
        // on it -32 + 24 = -8, so they do not line up.
        land.details.Solid(site.Place(
            {.position = at + kUp * 2.f, .size = Vec3(4), .color = kSnow, .rotation = {0, at.z * 4 + at.y * 6, 0}}));
    }
}

void AddCottages(FindMapBuilder& land) {
    const Site climbed = Plot(137, 60);
    const Building cottage =
        AddGingerbreadHouse(land, climbed, {.size = {22, 12, 20}, .trim = kIcing, .roof = Roof::Hipped});
    // The pad stands 7 outside the side wall, which is at 11, and its rise is the cottage's top,
    // where the hiding place is.
    land.Pad(climbed.At(-18, 0, 2), cottage.Top());
    land.Hide(climbed, {0, cottage.Top(), 0});

    const Site yard = Plot(-137, 60);
    AddGingerbreadHouse(land, yard, {.size = {22, 12, 20}, .trim = kMint, .roof = Roof::Hipped});
    // Turned half round about its centre, the site's forward axis points behind the house. The
    // back wall is at 10, so 14.5 is 4.5 beyond it.
    land.Hide(yard.Moved({}, 180), {0, 0, 14.5f});
    for (const float yaw : {48.f, -48.f}) {
        const Site site = Plot(yaw, 62);
        land.map.SolidProp("gingerbread_house", site.origin, site.yaw, 1.1f);
    }
}

void AddCocoa(FindMapBuilder& land) {
    const Butte mug{{102, 0, 110}, 12, 22};
    land.map.Solid(mug.Prism(Patterned(kJam, Pattern::StripesZ, 4.4f, kIcing)));
    // The cocoa is a thin disc narrower than the mug by 1.2, which leaves a rim of the mug showing
    // around it.
    land.map.Decor(Butte{mug.Top(), mug.radius - 1.2f, 0.1f}.Prism({.color = kChocolate}));
    // A player who climbs into the handle is seen through it, by a camera that looks through it from beyond rather
    // than come down upon them inside it.
    land.map.Solid({Form::Ring, mug.Face(90).At(0, 11, 1), {15, 2.6f, 15}, kJam, {90, 0, 0}}, true).tag =
        game::tags::kSeenThrough;
    land.map.Ladder(mug.Face(0).At(0, 0, 0.5f), mug.height, 180, kLemon);
    for (const Vec2 at : {Vec2(-6, 2), Vec2(5, 4), Vec2(6, -4)}) land.Drum(mug.Top(at.x, at.y), 4, 2.4f, kIcing);
    land.Hide(mug.Top(-2, -5));
    effects::Add(land.map.root, "Steam",
                 {.rate = 3,
                  .lifetime = {2.5f, 3.5f},
                  .speed = {3, 5},
                  .size = {3, 4},
                  .endSize = 2,
                  .box = {12, 1, 12},
                  .sway = 1.5f,
                  .colors = {Color::Hex(0xffffff, 0.5f)},
                  .playOnEnable = true},
                 mug.Top() + kUp * 2.f);
}

void AddTrain(FindMapBuilder& land) {
    const Site line{{92, 0, 148}, -90};
    // The track reaches from 18 ahead of the engine to 78 behind it. The last wagon is centred at
    // -56 and ends at -63.5, so a fourth, ending at -81.5, would need a longer track.
    land.Patch(line, {0, 0, -30}, {11, 96}, Patterned(kChocolate, Pattern::StripesX, 2, kWafer));
    land.map.SolidProp("engine", line.origin, line.yaw, 1.2f);
    for (int i = 1; i <= 3; ++i) {
        // Wagons are 18 apart and 15 long, which leaves a gap of 3 between them.
        const Site wagon = line.Moved({0, 0, -2 - 18.f * i});
        land.map.Together([&] {
            land.Wheels(wagon, 11, 9);
            land.Box(wagon, {0, 2, 0}, {10, 1, 15}, kChocolate);
            land.Tub(wagon, {0, 3, 0}, {10, 3, 15}, Flavour(i + 1));
        });
        // The middle wagon carries no load, because its tub is the hiding place.
        if (i == 2)
            land.Hide(wagon, {0, 3, 0});
        else
            land.details.SolidProp(i == 1 ? "cream" : "strawberry", wagon.At(0, 3, 0));
    }
}

}  // namespace

void AddVillage(FindMapBuilder& land) {
    land.map.Decor(Butte{kGreen.origin, 41, 0.12f, 16}.Prism(
        Patterned(Color::Hex(0xffc4e0), Pattern::Checker, 5, Color::Hex(0xffe4f1))));
    for (const auto add : {AddBakery, AddSugarVault, AddCottages, AddCocoa, AddTrain}) add(land);
    for (const float side : {-1.f, 1.f}) {
        // The yaw comes to 0 on one side and -180 on the other, so the two canes are turned
        // opposite ways.
        land.map.Stem("candy_cane", {side * 13, 0, 66}, side * 90 - 90, 1.4f);
        land.map.Stem("lollipop", Plot(side * 117, 44).origin, 0, 1.2f);
    }

    FindKit& kit = land.kit;
    kit.Teacher({-14, 0, 124}, 25);
    kit.Worker({15, 0, 125}, -25);
    kit.GachaBox({-11, 0, 96}, 20);
    kit.Exhibit({20, 0, 84}, -30);
    kit.SkinStatue({28, 0, 130}, -80);
    kit.ModeGate({17, 0, 160}, -160, 1);
    kit.ModeGate({-17, 0, 160}, 160, 2);
    kit.Marker({7, 0, 106});
    land.details.SolidProp("snowman", {-24, 0, 84}, 30);
    // Half of the vault's code; the other half is on the sign inside the ice cave.
    kit.ClueSign({-30, 0, 52}, 10, "Vault code\n2 6 _ _");
}

}  // namespace content::candy
