/*
 * Builds the wild parts around the cake: the lake with its igloo and stair of floes, the ice cave,
 * the lollipop wood, the chocolate maze and the presents. The cave and the maze are drawn as text
 * plans, whose builders return the places of the letters by character, and markers and sweets are
 * then set on those places. The climbs are made of blocks whose heights rise in even steps or are
 * joined by pads. A changed height therefore has to be carried through to the next step, the pad
 * below and whatever is hidden on top.
 */
#include "content/find/CandyPeaksPlan.h"
#include "content/world/Effects.h"

// The frozen lake, the ice cave, the lollipop wood, the chocolate maze and the pile of presents.
namespace content::candy {
namespace {

constexpr Color kIce = Color::Hex(0x93dcff), kDeepIce = Color::Hex(0x58b4f2);
const Strata kGlacierIce{{kDeepIce, kIce, Color::Hex(0xc6efff)}, kSnow, 6};

// A # is a wall, a blank is floor, and the letters are places picked up in AddGlacier. There are
// two ways in: the gap in the last rows and the blank at the start of the fifth row. The cliffs,
// icicles, sign and pad outside are placed by cell numbers of this plan, so a moved opening has to
// be followed there.
const Cave kIceCave{.plan = {"#####",  //
                             "#c b#",  //
                             "#  c#",  //
                             "### #",  //
                             "    #",  //
                             "## ##",  //
                             "#b c#",  //
                             "## ##",  //
                             "## ##"},
                    .corner = {110, 0, -142},
                    .walls = Patterned(Color::Hex(0x4a9fec), Pattern::Bricks, 7, Color::Hex(0x9fe0ff)),
                    .floor = Patterned(kIce, Pattern::Tiles, 6.5f, Color::Hex(0xd6f4ff)),
                    .roof = Patterned(kSnow, Pattern::Checker, 10, Color::Hex(0xe2edfd))};

/// Eight walls less the door's, under a dome.
void AddIgloo(FindMapBuilder& land, Vec3 foot, float doorYaw) {
    const Butte walls{foot, 13, 12};
    const Shape blocks = Patterned(kSnow, Pattern::Bricks, 3.5f, Color::Hex(0xb5d8f7));
    // Starting at 45 skips the face at the door's yaw, and stopping before 360 keeps it from being
    // walled at the end. That leaves seven walls, and 10.8 is the width of one side of an octagon
    // of radius 13.
    for (float turn = 45; turn < 360; turn += 45) {
        land.Box(walls.Face(doorYaw + turn), {0, 0, -0.75f}, {10.8f, walls.height, 1.5f}, blocks);
    }
    // Each ring's radius plus its flare equals the radius beneath it, 9.5 + 3.5 = 13 and then 3.5
    // + 6 = 9.5, so the dome slopes on without a ledge.
    land.map.Solid(Butte{walls.Top(), 9.5f, 5, 8, 3.5f}.Prism(blocks));
    land.map.Solid(Butte{walls.Top() + kUp * 5.f, 3.5f, 2.6f, 8, 6}.Prism(blocks));
    land.kit.Marker(foot - YawDirection(doorYaw) * 4.f, doorYaw);
}

void AddGiantCupcake(FindMapBuilder& land, const Butte& cupcake, Color paper, Color icing) {
    // The paper gives up 4 of the height to the icing, so the cupcake still ends at the height it
    // was given. Callers rely on that when they set pads and hiding places by its top.
    const Butte cup{cupcake.foot, cupcake.radius, cupcake.height - 4, 12, -3};
    land.map.Solid(cup.Prism(Patterned(paper, Pattern::StripesX, 1.8f, Lerp(paper, kWhite, 0.5f))));
    land.map.Solid(Butte{cup.Top(), cup.radius - 0.5f, 4, 12, 2}.Prism({.color = icing}));
}

}  // namespace

void AddLake(FindMapBuilder& land) {
    const Butte lake{{120, 0, 36}, 44, 0.12f, 11};
    land.map.Decor(lake.Prism(Patterned(kIce, Pattern::Bricks, 13, Color::Hex(0xd6f4ff))));
    for (const float yaw : {-52.f, -20.f, 16.f, 48.f, -128.f}) {
        // The negative inset puts the drifts 2 outside the edge of the ice.
        land.details.SolidProp("snowdrift", lake.Rim(yaw, -2), yaw, 1.3f);
    }
    AddIgloo(land, {146, 0, 24}, -45);

    const Butte island{{122, 0, 58}, 9, 1.1f, 7, 2};
    land.map.Solid(island.Prism({.color = kSnow}));
    land.map.SolidProp("snowman", island.Top(-4, 0), -90, 1.5f);
    land.kit.Marker(island.Top(5, 0), 90);

    // Floes that were pushed up into a stair.
    for (const Butte& floe :
         {Butte{{92, 0, 32}, 5, 5, 5, 1}, Butte{{90, 0, 17}, 5, 10, 6, 1}, Butte{{100, 0, 4}, 5, 15, 5, 1.5f}}) {
        // The tops are at 5, 10 and 15, and the berg after them is at 20, so each jump climbs 5.
        // The gaps between neighbours are about 5 to 6.
        AddButte(land.map, floe, kGlacierIce);
    }
    const Butte berg{{114, 0, 14}, 6, 20, 6, 3};
    AddButte(land.map, berg, kGlacierIce);
    land.Hide(berg.Top());
}

void AddGlacier(FindMapBuilder& land) {
    const Cave& cave = kIceCave;
    auto marks = AddCave(land.map, cave);
    // The far marker stands right of the cave's middle column and the near one left of it, so the
    // test on z turns each towards the open middle.
    for (const Vec3 place : marks['b']) land.kit.Marker(place, place.z < -100 ? -90 : 90);
    int count = 0;
    for (const Vec3 place : marks['c']) {
        land.details.SolidProp(count++ % 2 ? "crystal" : "ice_spikes", place + Vec3(2, 0, -2), place.z * 20, 1.2f);
        effects::Add(land.map.root, "Glints", effects::Sparkles(kIce, Vec3(9)), place + kUp * 5.f);
    }
    for (const Vec2 cell : {Vec2(2, 8.4f), Vec2(2, 6), Vec2(2, 4), Vec2(2, 1.4f), Vec2(-0.4f, 4)}) {
        for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
            // The remainder varies the length between 3.5 and just under 6.5: across the cell (2,
            // 4) the four come to 4, 4, 6 and 6. The absolute value is needed because fmod keeps
            // the sign of its first argument, and a negative one would shorten the icicle below
            // 3.5.
            const float length = 3.5f + std::fmod(std::abs(x * 3 + cell.y), 3.f);
            // The opening at the cave's side is crossed along z, the others along x.
            const Vec3 across = cell.x < 0 ? kForward : kRight;
            land.details.Decor({.form = Form::Cone,
                                .position = cave.At(cell.x, cell.y) + across * x + kUp * (Cave::kHeadroom - length / 2),
                                .size = {2, length, 2},
                                .color = Color::Hex(0xe6f8ff),
                                .rotation = {180, 0, 0},
                                .sides = 4});
        }
    }
    // The crags leave both ways in open: the front pair stops at 0.6 and 3.4, on either side of
    // column 2, and the side pair at 5.4 and 2.6, on either side of row 4.
    const Cliff crags{kGlacierIce, 8, {16, 23}, 2};
    AddCliff(land.map, cave.At(0.6f, 8.5f), cave.At(-0.4f, 8.4f), crags);
    AddCliff(land.map, cave.At(3.4f, 8.5f), cave.At(4.4f, 8.5f), crags);
    AddCliff(land.map, cave.At(-0.45f, 7.4f), cave.At(-0.45f, 5.4f), crags);
    AddCliff(land.map, cave.At(-0.45f, 2.6f), cave.At(-0.45f, -0.4f), crags);
    AddCliff(land.map, cave.At(0.6f, -0.5f), cave.At(4, -0.5f), crags);
    AddSignboard(land.map, {cave.At(2, 8.54f) + kUp * 20.f}, "ICE CAVE", 14, kBerry);
    land.kit.ClueSign(cave.At(2, 1) - kForward * 5.f, 0, "Vault code\n_ _ 0 4");

    // Lifts a place from the cave's floor to the top of its roof. The pad below rises by the same
    // amount, so it brings a player level with what stands up there.
    const Vec3 roof = kUp * Cave::kHeight;
    land.Pad(cave.At(-1, 4), Cave::kHeight);
    AddButte(land.map, {cave.At(2.2f, 2.2f) + roof, 5, 30, 6, 12}, kGlacierIce);
    AddButte(land.map, {cave.At(2.6f, 6) + roof, 4, 19, 5, 9}, kGlacierIce);
    land.map.SolidProp("ice_spikes", cave.At(0.6f, 7.4f) + roof, 0, 1.5f);
    land.kit.Marker(cave.At(2.6f, 0.1f) + roof, -90);
}

void AddLollipopWood(FindMapBuilder& land) {
    land.Trees({"lollipop", "lollipop_blue", "candy_cane", "lollipop_green"},
               {{-98, -30},
                {-126, -22},
                {-150, -30},
                {-128, -50},
                {-156, -56},
                {-132, -84},
                {-154, -92},
                {-96, -92},
                {-122, -106},
                {-84, -112},
                {-110, -142},
                {-86, -152},
                {-90, 22},
                {-140, -118}},
               1.7f);
    const Site ring{{-146, 0, -72}};
    // Six gumdrops stand at 140, 192, 244, 296, 348 and 400 degrees. The last is the same as 40,
    // so the ring stays open between 40 and 140 and the hiding place can be reached.
    for (float yaw = 140; yaw < 420; yaw += 52)
        land.map.SolidProp("gumdrop", ring.Moved({}, yaw).At(0, 0, 10), yaw - 90, 1.7f);
    land.Hide(ring.origin);

    land.Trees({"pine_snowy"}, {{-140, -140}, {-156, -136}, {-134, -156}}, 1.5f);
    land.Hide({-153, 0, -153});
    land.kit.GachaBox({-72, 0, -142}, 60);

    const Butte low{{-122, 0, 22}, 10, 14}, middle{{-146, 0, 26}, 10, 27}, high{{-150, 0, 1}, 10, 40};
    AddGiantCupcake(land, low, kSkyBlue, kPink);
    AddGiantCupcake(land, middle, kBerry, kLemon);
    AddGiantCupcake(land, high, kJam, kMint);
    land.Pad(low.Face(90).At(0, 0, 8), low.height);
    // The rise counts from the cupcake the pad stands on: 27 - 14 = 13 here and 40 - 27 = 13 on
    // the next. A changed height shifts the pads on both sides of it.
    land.Pad(low.Top(-3, 0), middle.height - low.height);
    land.Pad(middle.Top(0, -3), high.height - middle.height);
    land.Hide(high.Top(-1, -3));
}

void AddChocolateMaze(FindMapBuilder& land) {
    // The maze opens at the gap in the first row, under the gateway. The way to the lower b goes
    // down the right side, through the gap in the seventh row, left, down and right again. The two
    // s in the lower right corner lie in a pocket with its own opening at the side, cut off from
    // the rest.
    const Vec3 corner{-163, 0, 60};
    auto marks =
        AddMaze(land.map, {.plan = {"##### ###",  //
                                    "#b#     #",  //
                                    "# # ### #",  //
                                    "#   #s  #",  //
                                    "# ##### #",  //
                                    "#s  #   #",  //
                                    "##### ###",  //
                                    "#     #s ",  //
                                    "# ##### #",  //
                                    "#    b#s#",  //
                                    "#########"},
                           .corner = corner,
                           .height = 11,
                           .look = Patterned(Color::Hex(0x8d5034), Pattern::Tiles, 3.7f, Color::Hex(0x5e321f))});
    // The upper marker is entered from the row below and the lower one from the left, and each is
    // turned to face that passage.
    for (const Vec3 place : marks['b']) land.kit.Marker(place, place.z < 100 ? 0 : -90);
    int count = 0;
    for (const Vec3 place : marks['s']) land.details.SolidProp(count++ % 2 ? "cream" : "cupcake", place, 0, 0.7f);
    land.Gateway({corner + Vec3(47, 0, -2), 180}, "CHOCO MAZE", kPink);
}

void AddPresents(FindMapBuilder& land) {
    int count = 0;
    const auto present = [&](const Site& site, Vec3 size) {
        // Climbed box by box, each hides a player on the next from a camera over it.
        land.map.Together([&] {
            land.Box(site, {}, size, Flavour(count++));
            // Two bands cross over the box. Each is 0.1 higher than the box and stands out 0.1 at
            // either end, so it shows on the top and sides instead of sharing their planes.
            for (const Vec3 ribbon : {Vec3(2, size.y + 0.1f, size.z + 0.2f), Vec3(size.x + 0.2f, size.y + 0.1f, 2)}) {
                land.map.Decor(
                    site.Place({.position = kUp * (ribbon.y / 2), .size = ribbon, .color = kIcing, .bevel = 0}));
            }
        });
    };
    // Piled against one another: a crack between two would hold the player, and the camera buried in the boxes.
    present({{33, 0, -152}, 15}, {10, 5.5f, 10});
    present({{44, 0, -155}, -10}, {13, 11, 13});
    // The climb goes up by 5.5 a box: 5.5, 11, 16.5, and then 12 + 10 = 22 on the stacked pair.
    // The lower box of that pair only carries the upper one, and the hiding place is on top at 22.
    present({{58, 0, -152}, 20}, {16, 16.5f, 16});
    present({{71, 0, -156}, 0}, {12, 12, 12});
    present({{71, 12, -156}, 25}, {11, 10, 11});
    land.Hide({71, 22, -156});
}

}  // namespace content::candy
