/*
 * Builds four areas of the desert from shared landforms: buttes that serve as platforms, and a
 * cave drawn as a text plan. The plan is the source for the tunnels, the marks that place props,
 * the gems and the crags outside. The areas also lean on each other: a bridge from the mesas ends
 * on the mine's roof, and the waterfall is built as part of the oasis beside its pool. Moving the
 * mine or a butte therefore moves what hangs on it, but not the positions written as plain
 * numbers.
 */
#include "content/find/CanyonPlan.h"
#include "content/world/Effects.h"
#include "engine/core/Random.h"

// The mesas, the mine, the oasis and the boneyard.
namespace content::canyon {
namespace {

constexpr Color kWater = Color::Hex(0x2fc3ee), kGrass = Color::Hex(0x6cc844);

// In the plan # is rock, b a hiding place, c a crystal and t a torch. The rows must be equally
// long, because AddGemSeams looks up the same column in the rows above and below. The gaps in the
// first and last rows are the mouths, at columns 5 and 3. Whole numbers passed to At are the
// middles of cells, so a half is the face between two.
const Cave kMine{.plan = {"##### #",  //
                          "#bc # #",  //
                          "#   #t#",  //
                          "#c    #",  //
                          "## ##c#",  //
                          "#ct  ##",  //
                          "### #b#",  //
                          "#b    #",  //
                          "### ###"},
                 .corner = {-175, 0, -78},
                 .walls = Patterned(Color::Hex(0x74445a), Pattern::Bricks, 7, Color::Hex(0x623850)),
                 .floor = Patterned(Color::Hex(0x8a5c58), Pattern::Checker, 6.5f, Color::Hex(0x7f5352)),
                 .roof = Patterned(kRedRock.top, Pattern::Checker, 13, Color::Hex(0xeca55a))};

void AddPitProps(FindMapBuilder& land, const Site& site) {
    for (const float x : {-5.8f, 5.8f}) land.Box(site, {x, 0, 0}, {1.6f, 15.4f, 1.6f}, kWood);
    land.Box(site, {0, 15.4f, 0}, {15, 1.8f, 2}, kWood);
}

/// Gems that stick out of the tunnels' walls.
void AddGemSeams(FindMapBuilder& land) {
    constexpr std::array kGems{Color::Hex(0x4fe3ff), Color::Hex(0xff7ae0), kGold, Color::Hex(0x6dff9e)};
    // One generator with a fixed seed feeds all seams in loop order, so a changed plan also
    // changes the seams that come after the change.
    Random random(11);
    // The outer ring is skipped, so the neighbours looked up below stay inside the plan.
    for (int row = 1; row + 1 < std::ssize(kMine.plan); ++row) {
        for (int column = 1; column + 1 < std::ssize(kMine.plan[row]); ++column) {
            for (const auto& [x, z] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                // Goes on only for an open cell with rock beside it. The b in row 1 has rock to
                // its left and above it, so it gets two seams.
                if (kMine.plan[row][column] == '#' || kMine.plan[row + z][column + x] != '#') continue;
                // Half a cell towards the rock is the wall's face, and the reversed direction
                // turns the seam back into the tunnel.
                const Site wall{kMine.At(column + x / 2.f, row + z / 2.f), YawOf(Vec3(-x, 0, -z))};
                const Vec3 seam{random.Float(-4, 4), random.Float(4, 12), 0.5f};
                const Color color = random.Pick(kGems);
                // Three crystals make a cluster: an upright one at full size, and two leaning ones
                // at 0.7 of the size and 0.75 of the brightness.
                for (const float lean : {-1.f, 0.f, 1.f}) {
                    land.details.Decor(wall.Place({.form = Form::Cone,
                                                   .position = seam + kRight * lean * 0.9f,
                                                   .size = Vec3(1.3f, 3.6f, 1.3f) * (1 - 0.3f * std::abs(lean)),
                                                   .color = color.Shaded(1 - 0.25f * std::abs(lean)),
                                                   .rotation = {40, lean * 50, 0},
                                                   .sides = 4,
                                                   .glow = true}));
                }
            }
        }
    }
}

void AddMineRailway(FindMapBuilder& land, Vec3 from, float length) {
    const Site line{from};
    for (const float x : {-2.f, 2.f}) {
        land.details.Decor(Beam(line.At(x, 0.35f, 0), line.At(x, 0.35f, length), Vec2(0.4f), kIron));
    }
    for (float z = 1; z < length; z += 4) {
        land.details.Decor(Beam(line.At(-3, 0.1f, z), line.At(3, 0.1f, z), {1.2f, 0.25f}, kDarkWood));
    }
    // The cart stands 5 short of the end of the rails, so its length of 7 stays on them.
    const Site cart = line.Moved({0, 0, length - 5});
    land.map.Together([&] {
        land.Wheels(cart, 5.4f, 4.4f);
        land.map.Solid(cart.Place({.position = {0, 4, 0}, .size = {5, 3.6f, 7}, .color = kRed, .taper = 1.25f}));
        land.Drum(cart.At(0, 5.8f, 0), 5.6f, 1.6f, kGold, 0.3f);
    });
}

/// A shelf of rock on two pillars, with water pouring from its lip over the hollow beneath.
void AddWaterfall(FindMapBuilder& land) {
    // The pillars are 19 high and the shelf starts at 17, so it sinks 2 into them. Their centres
    // are 38 apart with a radius of 11 each, which leaves a hollow 16 wide for the marker.
    const Butte shelf{{162, 17, 86}, 21, 15};
    for (const float z : {-19.f, 19.f}) AddButte(land.map, {{156, 0, shelf.foot.z + z}, 11, 19}, kRedRock);
    AddButte(land.map, shelf, {kRedRock.bands, kGrass});
    land.kit.Marker({155, 0, 86}, -90);

    const Vec3 lip = shelf.Rim(-90, -0.5f);
    const Shape water = Patterned(kWater, Pattern::Planks, 5, Color::Hex(0xb6f0ff));
    // The stream starts half a unit before the lip (13 - 27 / 2 = -0.5) and is as wide as the
    // fall, so the two sheets join.
    land.Patch({lip, 90}, {0, 0.05f, 13}, {12, 27}, water);
    Shape fall = water;
    // A shape is placed by its middle, so half the lip's height makes the fall reach from the
    // ground to the lip.
    fall.position = Flat(lip) + kUp * (lip.y / 2);
    fall.size = {0.6f, lip.y, 12};
    fall.glow = true;
    land.map.Decor(fall);
    effects::Add(land.map.root, "Spray",
                 {.rate = 14,
                  .lifetime = {0.8f, 1.3f},
                  .speed = {2, 5},
                  .size = {3, 5},
                  .cone = 50,
                  .box = {3, 1, 12},
                  .playOnEnable = true},
                 Flat(lip) + Vec3(-1, 1, 0));
    // Falling from rest for 1.3 seconds at 36 covers about 30 (0.5 * 36 * 1.69), close to the
    // shelf's top at 17 + 15 = 32. A higher shelf needs a longer lifetime.
    effects::Add(land.map.root, "Foam",
                 {.rate = 22,
                  .lifetime = {1.3f},
                  .size = {1, 2.2f},
                  .box = {0.2f, 1, 11},
                  .gravity = {0, -36, 0},
                  .playOnEnable = true},
                 lip - kRight);

    // The climb has two stages: 19 up to the top of a pillar, then another 13 to the shelf at 32.
    land.Pad({138, 0, 118}, 19);
    land.Pad({152, 19, 111}, 13);
    land.Hide(shelf.Top(-6, -12));
    land.map.Stem("palm", shelf.Top(0, 11), 40);
}

}  // namespace

void AddMesas(FindMapBuilder& land) {
    const Butte east{{42, 0, 16}, 20, 30}, west{{-42, 0, 16}, 20, 30};
    const Butte high{{104, 0, -46}, 21, 40}, lookout{{146, 0, -4}, 10, 46, 8, 3};
    const Butte needle{{140, 0, -138}, 7, 80, 6, 9};
    for (const Butte& butte : {east, west, high, lookout, needle}) AddButte(land.map, butte, kRedRock);
    const auto bridge = [&](Vec3 from, Vec3 to) { AddRopeBridge(land.map, from, to, kWood, kCanvas); };
    bridge(east.Rim(-90), west.Rim(90));
    // The yaws point the rims at each other, because the mesas lie exactly on diagonals: 62 by 62
    // here and 42 by 42 for the next bridge. Moving one of them means working out its yaws again.
    bridge(east.Rim(135), high.Rim(-45));
    bridge(high.Rim(45), lookout.Rim(-135));
    // Ends on the mine's roof at its eastern edge. Taking z from the mesa keeps the bridge
    // straight along x.
    bridge(west.Rim(-90), {kMine.At(6.5f, 0).x, Cave::kHeight, west.foot.z});
    AddButteLadder(land.map, east, -45, kDarkWood);
    // Lifts by the mesa's own height, so this top has a way up besides the bridge from the east
    // mesa and its ladder.
    land.Pad(west.Face(135).At(0, 0, 7), west.height);

    land.map.SolidProp("red_boulder", west.Top(2, 10), 0, 1.1f);
    land.Hide(west.Top(-2, -12));
    land.map.Stem("cactus", east.Top(8, 10));
    land.map.SolidProp("tent", high.Top(2, -9), -20);
    land.details.SolidProp("campfire", high.Top(-8, 0));
    land.kit.GachaBox(high.Top(12, -1), -60);
    land.Hide(lookout.Top(1, 1));
    land.map.Stem("flag", lookout.Top(6, -4));
    land.Hide(needle.Top());
    land.map.SolidProp("rock_arch", {104, 0, 22}, 25, 1.2f);

    // A nest on the cliff, for those who can fly.
    const Butte ledge{{-164, 26, 120}, 13, 9, 7, -9};
    // The foot hangs at y 26 with nothing under it. The centre is 11 from the room's edge and the
    // radius is 13, so the rock runs into the cliff.
    land.map.Solid(ledge.Prism({.color = kRedRock.bands[1]}));
    land.map.Decor({Form::Ring, ledge.Top(5, 0) + kUp * 0.4f, {10, 1.2f, 10}, kDarkWood});
    land.Hide(ledge.Top(5, 0));
}

void AddMine(FindMapBuilder& land) {
    // The cave must come first, since it returns the places of the plan's letters that the loops
    // below use.
    auto marks = AddCave(land.map, kMine);
    for (const Vec3 place : marks['b']) land.Hide(place);
    int count = 0;
    for (const Vec3 place : marks['c']) {
        // The count alternates the two kinds, starting with the blue one.
        land.details.SolidProp(count++ % 2 ? "crystal" : "crystal_blue", place + Vec3(-2, 0, -2), place.z * 20, 1.3f);
        effects::Add(land.map.root, "Glints", effects::Sparkles(kWhite, Vec3(9)), place + kUp * 5.f);
    }
    for (const Vec3 place : marks['t']) land.details.Prop("torch", place + Vec3(5, 0, -5));

    AddGemSeams(land);

    // Crags hide its straight walls, and leave the two mouths free.
    const Cliff crags{kRedRock, 8, {17, 23}, 2};
    // The crags leave columns 1.6 to 4.4 free around the southern mouth and 3.6 to 6.45 around the
    // northern one. None runs along the west side, which lies on the room's edge.
    AddCliff(land.map, kMine.At(0, 8.5f), kMine.At(1.6f, 8.5f), crags);
    AddCliff(land.map, kMine.At(4.4f, 8.5f), kMine.At(6.4f, 8.4f), crags);
    AddCliff(land.map, kMine.At(6.45f, 7.5f), kMine.At(6.45f, -0.4f), crags);
    AddCliff(land.map, kMine.At(3.6f, -0.5f), kMine.At(0, -0.5f), crags);
    for (const float row : {8.55f, 6.f}) AddPitProps(land, {kMine.At(3, row)});
    AddPitProps(land, {kMine.At(5, -0.55f)});
    AddSignboard(land.map, {kMine.At(3, 8.62f) + kUp * 20.f}, "CRYSTAL MINE", 17, kDarkWood);
    AddMineRailway(land, kMine.At(3, 5), 72);
    // The second half of the bank's code, which must match the keypad and the sign on the saloon.
    land.kit.ClueSign(kMine.At(3, 1) - kForward * 5.f, 0, "Bank code\n_ _ 4 8");

    const Vec3 roof = kUp * Cave::kHeight;
    // Positions from At are on the cave's floor, so what stands on top of the mine needs the
    // roof's height added.
    AddButte(land.map, {kMine.At(2.4f, 2.6f) + roof, 15, 17, 7, 5}, kRedRock);
    AddButte(land.map, {kMine.At(1.6f, 5.4f) + roof, 11, 11, 6, 4}, kRedRock);
    land.map.SolidProp("hoodoo", kMine.At(5, 1) + roof);
    land.map.Stem("tree_dead", kMine.At(4.4f, 5.4f) + roof);
    land.kit.Marker(kMine.At(1.3f, 0.3f) + roof, 90);
}

void AddOasis(FindMapBuilder& land) {
    // The pool is waded: its bank is one step high.
    const Butte pool{{114, 0, 86}, 27, 0.7f, 12};
    land.map.Decor(pool.Prism(Patterned(kWater, Pattern::Tiles, 9, Color::Hex(0x63d6f7))));
    // Eleven of the pool's twelve sides get a bank. The one left out is 450, the same as 90, which
    // faces the waterfall. At the outer edge a side is about 18 wide, so banks of 18.5 meet
    // without gaps.
    for (float yaw = 120; yaw <= 420; yaw += 30) {
        land.Box(pool.Face(yaw), {0, 0, 3}, {18.5f, 1, 7}, kGrass);
        // Beside the waterfall's pillar a palm would leave a crack that holds the player.
        if (std::fmod(yaw, 60.f) == 0 && yaw < 420)
            land.map.Stem("palm", pool.Face(yaw).At(3, 1, 4), yaw * 3, 1.4f);
        else
            land.details.Prop(yaw > 260 ? "reeds" : "flowers", pool.Face(yaw).At(-4, 1, 1.5f), yaw, 1.3f);
    }
    // Shares the pool's foot, so with heights of 1.2 and 0.7 it stands 0.5 out of the water.
    const Butte island{pool.foot + Vec3(-4, 0, -4), 6, 1.2f, 7, 2};
    land.map.Solid(island.Prism({.color = kSand}));
    land.kit.Marker(island.Top(), -90);
    land.details.SolidProp("duck", pool.Top(8, 12), 200, 0.6f);
    AddWaterfall(land);
}

void AddBoneyard(FindMapBuilder& land) {
    land.map.SolidProp("bones", {-124, 0, -116}, 90, 2.7f);
    land.kit.Marker({-128, 0, -116}, 90);
    land.Trees({"tree_dead"}, {{-90, -122}, {-156, -126}});

    // Each pillar is one jump from the last.
    float height = 0;
    for (const Vec2 at :
         {Vec2(-76, -108), Vec2(-73, -124), Vec2(-77, -140), Vec2(-90, -151), Vec2(-106, -155), Vec2(-122, -151)}) {
        // The height grows by 5 before each use, from 5 to 30. The centres are 16 to 17 apart and
        // the radius is 5, so a jump crosses 6 to 7.
        AddButte(land.map, {{at.x, 0, at.y}, 5, height += 5, 6}, kRedRock);
    }
    // After the loop the height is 30, which makes this one 34. It is wider, so its larger
    // distance of about 19 still leaves a gap near 6.
    const Butte last{{-141, 0, -148}, 8, height + 4, 7};
    AddButte(land.map, last, kRedRock);
    land.Hide(last.Top());
}

}  // namespace content::canyon
