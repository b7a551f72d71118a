// The railway, the harbour and the beach.
#include "content/find/ToyTownPlan.h"
#include "content/world/Props.h"

namespace content::town {
namespace {

constexpr float kTrack = 168;  ///< The z of the railway line.

/// Something that stands in the sea, with a level top.
void AddRaft(Town& town, Vec3 top, Vec2 size, Color color = kWood) {
    // Size is width by depth, and the box reaches from the sea bed up to top.y, so a raft with its
    // top at 0 is 2.4 high.
    town.Box({}, {top.x, kSeaBed, top.z}, {size.x, top.y - kSeaBed, size.y}, Patterned(color, Pattern::Planks, 3.5f));
}

void AddTrain(Town& town) {
    town.Patch({}, {-193, 0, kTrack}, {164, 13}, Patterned(kWood, Pattern::StripesX, 2.5f, kStone));
    for (const float z : {-4.f, 4.f}) town.Box({}, {-193, 0, kTrack + z}, {164, 0.5f, 0.8f}, kSlate);
    town.LowWall({}, {-111, 0, kTrack}, {2, 5, 12}, Patterned(kRed, Pattern::StripesX, 2, kWhite));
    const Site engine{{-136, 0, kTrack}, 90};
    town.map.SolidProp("engine", engine.origin, engine.yaw, 1.5f);
    town.Hide(engine, {0, 16.2f, -7});

    for (int i = 0; i < 3; ++i) {
        // The wagons trail at z = -24, -46 and -68 in the engine's frame, which is x = -160, -182
        // and -204 on the map. The present is placed by the same -46, so it lies in the second
        // wagon.
        const Site wagon = engine.Moved({0, 0, -24 - 22.f * i});
        town.map.Together([&] {
            town.Wheels(wagon, 11, 12);
            // The top of the chassis is 3 + 1.4 = 4.4, and the cargo, the present and the hiding
            // place all start at that height.
            town.Box(wagon, {0, 3, 0}, {10, 1.4f, 22}, kSlate);
            if (i == 0) {
                town.Box(wagon, {0, 4.4f, 0}, {11, 6.4f, 18}, Patterned(kYellow, Pattern::Planks, 3));
            } else {
                town.Tub(wagon, {0, 4.4f, 0}, {12, 4, 19}, i == 1 ? kBlue : kPink);
            }
        });
        if (i == 2) town.Hide(wagon, {0, 4.4f, 0});
    }
    town.details.SolidProp("present", engine.At(0, 4.4f, -46), 10, 1.8f);
    town.Hide({-170, 0, kTrack + 13});

    const Site tunnel{{-254, 0, kTrack}};
    const Shape brick = Patterned(Color::Hex(0xe07a5a), Pattern::Bricks, 4);
    // Walls 6 thick around z = -13 and 13 leave an opening 20 wide for a track bed of 13. With the
    // roof from 17 to 21 and the green layer on it, the top is at 22, which the ladder, the pine
    // and the hiding place up there repeat.
    for (const float z : {-13.f, 13.f}) town.Box(tunnel, {0, 0, z}, {42, 17, 6}, brick);
    town.Box(tunnel, {0, 17, 0}, {42, 4, 32}, brick);
    town.Box(tunnel, {0, 21, 0}, {42, 1, 32}, Patterned(kGreen, Pattern::Studs, 5));
    town.Box(tunnel, {-20.4f, 0, 0}, {1, 17, 20}, Color::Hex(0x2a2140));
    town.Hide(tunnel, {-12, 0.1f, 0});
    town.map.Ladder(tunnel.At(8, 0, -16.5f), 22, 0, kYellow);
    town.map.Stem("pine", tunnel.At(-2, 22, 4));
    town.Hide(tunnel, {-13, 22, 8});
}

void AddStation(Town& town) {
    const Site site{{-170, 0, 130}, 180};
    const Building station{.size = {44, 18, 24},
                           .wall = Pale(kYellow),
                           .trim = kGreen,
                           .doors = Building::Doors::FrontAndBack,
                           .sign = "STATION",
                           .awnings = true};
    // The ladder gets the same site and description as the building, so the two change together.
    // The clock tower and the hiding place on the roof repeat the height of 18 by hand.
    AddBuilding(town.map, site, station);
    AddRoofLadder(town.map, site, station, 90);
    town.Box(site, {-11, 0, -3}, {2, 4, 15}, Patterned(kGreen, Pattern::StripesX, 2, kWhite));
    town.Hide(site, {-16.5f, 0.1f, -5});
    town.details.SolidProp("bench", site.At(18, 0.1f, 0), 90, 1.3f);
    town.map.SolidProp("clock_tower", site.At(0, 18, 3), 180, 0.55f);
    town.Hide(site, {-14, 18, -4});

    // The platform lies between the station, which ends at z = 142, and the track bed, which
    // starts at 161.5. What stands on it starts at its top, 1.1.
    town.Box({}, {-178, 0, 152}, {96, 1.1f, 18}, Patterned(kStone, Pattern::Tiles, 4));
    town.details.SolidProp("crate", {-212, 1.1f, 148}, 15, 1.3f);
    town.Hide({-220, 1.1f, 149});
    town.kit.ModeGate({-136, 0, 126}, 160, 2);
    town.kit.ModeGate({-117, 0, 134}, 160, 3);

    const Vec3 tank{-226, 0, 122};
    // The legs reach 20, the tub's rim 21 and the drum 32, the height that the pad and the hiding
    // place on top repeat.
    town.Tub({tank}, {0, 20, 0}, {14, 1, 14}, kWood);
    for (const Vec3 leg : {Vec3(6, 0, 6), Vec3(-6, 0, 6), Vec3(6, 0, -6), Vec3(-6, 0, -6)}) {
        town.Box({tank}, leg, {1.4f, 20, 1.4f}, kWood);
    }
    town.Drum(tank + kUp * 21.f, 18, 11, kBlue);
    town.Pad(tank + Vec3(16, 0, -4), 32);
    town.Hide(tank + kUp * 32.f);
    town.Trees({"tree_round", "pine"}, {{-252, 120}, {-266, 128}, {-120, 184}}, 1.2f);
    town.Hide({-266, 0, 142});
}

void AddWarehouse(Town& town) {
    const Site site{{52, 0, 134}, -90};
    const Building warehouse{.size = {40, 20, 48},
                             .wall = Pale(kBlue),
                             .trim = kSlate,
                             .pattern = Pattern::Planks,
                             .doors = Building::Doors::FrontAndBack,
                             .doorway = {14, 13},
                             .sign = "CARGO"};
    AddBuilding(town.map, site, warehouse);
    AddRoofLadder(town.map, site, warehouse, 90, 5);
    // A crate at this scale is 6 high, as the one stacked at y = 6 shows, so the hiding place on
    // top of those two is at 12.
    for (const Vec3 crate : {Vec3(-14, 0, -10), Vec3(14, 0, 4), Vec3(14, 0, -4), Vec3(14, 6, -4), Vec3(-14, 0, 16)}) {
        town.details.SolidProp("crate", site.Moved(crate).origin, 0, 1.5f);
    }
    town.Hide(site, {-14, 0.1f, -18});
    town.Hide(site, {14, 12, -4});
    town.Drum(site.At(-6, 20, -10), 9, 8, kRed, 1, true);
    town.Hide(site, {-12, 20, -17});
}

void AddContainers(Town& town) {
    const auto look = [](int index) { return Patterned(Paint(index), Pattern::StripesX, 1.5f); };
    const Site yard{{-52, 0, 134}};
    int count = 0;
    // Stacked like stairs, around a nook: each hides a player on the next from a camera over it.
    for (const Vec3 foot : {Vec3(14, 0, -14), Vec3(14, 0, -4), Vec3(14, 6, -4), Vec3(10, 0, 6), Vec3(10, 6, 6),
                            Vec3(10, 12, 6), Vec3(-16, 0, -16), Vec3(-16, 6, -16)}) {
        // Each container is 6 high, so the stacks of one, two and three step up to 6, 12 and 18
        // along z. The hiding places at 18 and 12 lie on the tops of stacks.
        town.LowWall(yard, foot, {22, 6, 10}, look(count++));
    }
    town.Hide(yard, {6, 18, 6});
    town.Hide(yard, {-5, 0, -5});
    town.Hide(yard, {-20, 12, -16});

    const Site open = yard.Moved({-22, 0, 12});
    for (const float x : {-6.f, 6.f}) town.Box(open, {x, 0, 0}, {1, 11, 22}, look(6));
    town.Box(open, {0, 0, -10.5f}, {11, 11, 1}, look(6));
    town.Box(open, {0, 11, 0}, {13, 1, 22}, look(6));
    town.Hide(open, {0, 0, -4});
}

void AddCrane(Town& town) {
    const Site crane{{-44, 0, 176}};
    constexpr float kJib = 40;
    const Shape girder = Patterned(kYellow, Pattern::Checker, 3, kOrange);
    town.Box(crane, {}, {7, kJib, 7}, girder);
    // The jib is 61 long around z = 27, from -3.5, flush with the mast, to 57.5. On the map that
    // is 176 + 57.5 = 233.5, well out over the sea.
    town.Box(crane, {0, kJib, 27}, {7, 2, 61}, girder);
    town.Box(crane, {8, kJib - 2, 0}, {9, 8, 9}, kRed);
    town.map.Ladder(crane.At(0, 0, -4), kJib + 2, 0, kSlate);
    town.Hide(crane, {0, kJib + 2, 53});

    // The load can only be dropped onto.
    town.Box(crane, {0, 25, 30}, {0.6f, kJib - 25, 0.6f}, kSlate);
    town.Box(crane, {0, 24, 30}, {20, 1, 12}, Patterned(kWood, Pattern::Planks, 3));
    town.Hide(crane, {6, 25, 30});
}

void AddShip(Town& town, const Site& ship) {
    constexpr float kDeck = 7;
    const Shape hull = Patterned(kRed, Pattern::StripesZ, 5, kWhite);
    // Its side hides a player who wades beside it from a camera over the deck.
    town.map.Together([&] {
        town.Box(ship, {0, kSeaBed, 0}, {24, kDeck - kSeaBed, 56}, hull);
        // The bow is a square turned by 45 degrees; its diagonal, 17 * 1.414 = 24.04, matches the
        // hull's width of 24. It is 0.05 lower, so that the two tops don't share a plane and
        // flicker where they overlap.
        town.Box(ship.Moved({0, 0, 28}, 45), {0, kSeaBed, 0}, {17, kDeck - kSeaBed - 0.05f, 17}, hull);
        town.Patch(ship, {0, kDeck, 0}, {22, 54}, Patterned(kWood, Pattern::Planks, 4));
    });
    const Site cabin = ship.Moved({0, kDeck, -9});
    AddBuilding(town.map, cabin, {.size = {14, 11, 18}, .wall = kWhite, .trim = kBlue, .pattern = Pattern::None});
    // The funnel hides a player on the cabin's roof, where a brainrot waits, from a camera over it.
    town.map.Together([&] {
        town.Drum(cabin.At(0, 11, -4), 6, 8, kYellow);
        town.Drum(cabin.At(0, 19, -4), 6.6f, 2, kSlate);
    });
    town.details.SolidProp("crate", ship.At(-6, kDeck, 5), ship.yaw, 1.4f);
    town.Hide(cabin, {0, 11, 3.5f});
    town.Hide(ship, {0, kDeck, -23.5f});
    town.Hide(ship, {0, kDeck, 33});

    town.Box(ship, {0, kDeck, 16}, {1.6f, 36, 1.6f}, kCream);
    town.Drum(ship.At(0, kDeck + 36, 16), 8, 2, kWood, 1.3f);
    town.Hide(ship, {0, kDeck + 38, 16});
}

void AddLighthouse(Town& town, Vec3 island) {
    constexpr float kGallery = 44;
    // The island rises from the sea bed to 1 above the given point, so the rest is measured from
    // foot, which is one up.
    town.Drum(island + kUp * kSeaBed, 52, 1 - kSeaBed, kStone, 0.85f);
    const Vec3 foot = island + kUp;
    // kGallery * i comes first, as a float, so the drums start at 0, 11, 22 and 33; i / 4 on its
    // own would be a whole-number division and give 0 each time.
    for (int i = 0; i < 4; ++i) town.Drum(foot + kUp * (kGallery * i / 4), 18, kGallery / 4, i % 2 ? kWhite : kRed);
    town.Canopy(foot + kUp * kGallery, 18, kRed);
    town.map.Decor({.form = Form::Ball,
                    .position = foot + kUp * (kGallery + 10),
                    .size = Vec3(5),
                    .color = kYellow,
                    .glow = true});
    town.map.Ladder(foot - kForward * 9.4f, kGallery, 0, kSlate);
    town.Hide(foot + kUp * kGallery + kForward * 2.f);
    town.Hide(foot + kForward * 15.f);
    town.kit.ClueSign(foot + Vec3(-15, 0, -4), -130, "Bank code\n? ? 9 2");
    town.map.SolidProp("rock", foot + Vec3(13, 0, 10), 30, 1.4f);
}

void AddSandFort(Town& town, const Site& fort) {
    const Color sand = Color::Hex(0xf2c36e);
    town.Tub(fort, {}, {24, 5, 24}, sand);
    for (int i = 0; i < 4; ++i) {
        // Turning the fort by 90 degrees at a time brings the one corner (12, 12) round to all
        // four. The first tower gets nothing on its top at 10, since that is a hiding place.
        const Vec3 tower = fort.Moved({}, 90.f * i).At(12, 0, 12);
        town.Drum(tower, 11, 10, sand, 0.8f, true);
        if (i == 0) town.Hide(tower + kUp * 10.f);
        if (i > 0) town.Drum(tower + kUp * 10.f, 8, 6, Paint(i), 0);
    }
    town.Hide(fort, {-3, 0, -3});
}

}  // namespace

void AddRailway(Town& town) {
    AddTrain(town);
    AddStation(town);
    town.map.SolidProp("boat", {-200, kSeaLevel, 226}, 100, 1.8f);
    town.map.SolidProp("boulder", {-244, kSeaBed, 240}, 20, 1.7f);
    AddRaft(town, {-260, 0, 258}, {12, 12});
    town.Hide({-260, 0, 258});
}

void AddHarbour(Town& town) {
    town.Gateway({{0, 0, 110}, 180}, "HARBOUR", kBlue);
    AddWarehouse(town);
    AddContainers(town);
    AddCrane(town);

    // The jetty starts at the shore, at 226 - 36 = 190. The second raft meets its side at x = -7,
    // which makes an L.
    AddRaft(town, {0, 0, 226}, {14, 72});
    AddRaft(town, {-20, 0, 256}, {26, 12});
    // The bollards hide a player who wades beside the jetty from a camera low over the water.
    for (const float z : {198.f, 218.f, 238.f}) town.Drum({-6, 0, z}, 2, 3, kSlate, 1, true);
    town.details.SolidProp("barrel", {-18, 0, 254}, 0, 1.4f);
    town.Hide({-27, 0, 256});
    AddShip(town, {{34, 0, 228}});
    // Climbs from the jetty's edge at x = 7 to the ship's side at 34 - 12 = 22, and up to its deck
    // at 7. If the ship moves or kDeck changes, these numbers have to follow.
    town.map.Stairs({7, 0, 238}, {22, 7, 238}, 7, kWood);

    const Vec3 duck{-106, kSeaLevel, 234};
    town.map.SolidProp("duck", duck, 150, 4);
    AddRaft(town, {-84, 0, 246}, {11, 11}, kTeal);
    town.Pad({-84, 0, 246}, 25);
    // The spot is given in the duck's own frame, so this yaw has to stay the 150 that the duck was
    // placed with.
    town.Hide(Site{duck, 150}, {0, 24.4f, 9.6f});

    for (const Vec3 barrel : {Vec3(-84, 0, 172), Vec3(-90, 0, 176), Vec3(-79, 0, 178)}) {
        town.details.SolidProp("barrel", barrel, barrel.x, 1.6f);
    }
    town.Hide({-86, 0, 184});
    for (const float x : {-64.f, -12.f, 12.f, 40.f, 84.f}) town.details.Stem("lamp", {x, 0, 187});
    town.details.SolidProp("bench", {26, 0, 184}, 0, 1.3f);
    // Runs from the outer kerb at z = 105 to the shore at 190, where it meets the jetty of the
    // same width.
    town.Patch({}, {0, 0, 147.5f}, {14, 85}, Patterned(kSand, Pattern::Bricks, 4));
    town.map.SolidProp("stall", {62, 0, 174}, 180, 1.4f);
    town.Hide({62, 0, 184});
    AddDecorativeCharacter({14, 0, 180}, 200);
    town.kit.Bot({{-20, 0, 166}, {40, 0, 164}, {0, 0, 126}});
}

void AddBeach(Town& town) {
    // Fills the step between the sand and the sea bed along the whole beach, x from 105 to 275,
    // with a slope 24 long. Without it the water's edge would be a drop of 2.4.
    town.map.Solid({.form = Form::Wedge,
                    .position = {(kOuterKerb + kEdge) / 2, kSeaBed / 2, kShore + 12},
                    .size = {kEdge - kOuterKerb, -kSeaBed, 24},
                    .color = Color::Hex(0xf5d488)});
    town.Gateway({{118, 0, 118}, -135}, "BEACH", kOrange);

    // The four huts stand 24 apart, with 8 between them. Only the second has an open door; the
    // first has the pad beside it, and the last has hiding places on its roof and to its side.
    for (int i = 0; i < 4; ++i) {
        const Site hut{{176 + 24.f * i, 0, 126}};
        const bool open = i == 1;
        const Building building{.size = {16, 12, 14},
                                .wall = Pale(Paint(i)),
                                .trim = Paint(i),
                                .pattern = Pattern::Planks,
                                .roof = Building::Roof::Hipped,
                                .doors = open ? Building::Doors::Front : Building::Doors::Shut,
                                .doorway = {9, 9},
                                .windows = false};
        AddBuilding(town.map, hut, building);
        if (open) town.Hide(hut, {0, 0.1f, -1});
        if (i == 0) town.Pad(hut.At(-15, 0, 2), 14);
        if (i == 3) town.Hide(hut, {0, building.Top(), 0});
        if (i == 3) town.Hide(hut, {18, 0, -4});
    }
    AddSandFort(town, {{244, 0, 166}});

    const Vec3 lookout{150, 0, 178};
    AddPlatform(town.map, lookout + kUp * 13.f, {12, 12}, kRed, 0);
    town.Canopy(lookout + kUp * 13.f, 14, kYellow);
    town.map.Ladder(lookout - kForward * 6.5f, 13, 0, kWhite);
    town.Hide(lookout + kUp * 13.f);

    town.Trees({"palm"}, {{114, 152}, {146, 114}, {122, 180}, {210, 150}, {268, 142}});
    town.map.SolidProp("boulder", {118, 0, 162}, 90, 0.9f);
    town.Hide({110, 0, 171});
    for (const Vec3 place : {Vec3(176, 0, 172), Vec3(198, 0, 180), Vec3(164, 0, 152)}) {
        town.details.Stem("umbrella", place, place.x * 11, 1.4f);
        town.details.Prop("starfish", place + Vec3(9, 0, 9), place.x);
    }
    town.Hide({194, 0, 183});

    // Floats to hop along, each higher than the last.
    for (int i = 0; i < 4; ++i) {
        // The tops lie at -2.4 + 4 + 3.5 * i: 1.6, 5.1, 8.6 and 12.1. The last float is at x =
        // 141, z = 243, and the hiding place after the loop repeats that spot, with its height as
        // kSeaBed + 14.5.
        town.Drum({180 - 13.f * i, kSeaBed, 216 + 9.f * i}, 10, 4 + 3.5f * i, Paint(i + 4), 1, true);
    }
    town.Hide({141, kSeaBed + 14.5f, 243});
    town.Drum({108, kSeaBed, 254}, 34, 0.4f - kSeaBed, kSand, 0.7f);
    town.map.Stem("palm", {104, 0.4f, 250}, 0, 1.2f);
    town.details.SolidProp("chest", {113, 0.4f, 252}, 200, 1.2f);
    town.Hide({107, 0.4f, 259});
    AddLighthouse(town, {236, 0, 240});
    // A walkway from z = 189, just inside the shore, to 223, where it reaches the lighthouse's
    // island.
    AddRaft(town, {222, 0.4f, 206}, {9, 34});
}

}  // namespace content::town
