/*
 * Builds a stepped pyramid from a table of storeys, and a ruined temple whose teleport pad leads
 * into it. The maze fills the lowest storey, the next one is left hollow, and stairs and a ladder
 * climb the outside to the summit. The tomb belongs to the pyramid by position, but it is added
 * with the temple, since the temple supplies the pad. Both rely on the same table, so a changed
 * width or height moves walls, stairs, maze and tomb together, while the literal offsets have to
 * be checked by hand.
 */
#include "content/find/CanyonPlan.h"
#include "content/world/Effects.h"

// The stepped pyramid, with a maze in its first storey and a sealed tomb in its second, and the ruins beside it.
namespace content::canyon {
namespace {

constexpr Color kLimestone = Color::Hex(0xffdf94);
const Shape kMasonry = Patterned(kLimestone, Pattern::Bricks, 5, Color::Hex(0xe6b968));
const Site kPyramid{{0, 0, -100}};

// One step of the pyramid: a square of the given width between two heights measured from the
// pyramid's foot.
struct Storey {
    float width, floor, top;
};
// Ordered from the ground up, and each top must equal the next floor, or a gap opens between
// storeys. The widths shrink by 28, 28 and 26, which leaves terraces 14, 14 and 13 deep. Code
// below picks storeys by index.
constexpr Storey kStoreys[] = {{112, 0, 20}, {84, 20, 39}, {56, 39, 51}, {30, 51, 61}};
constexpr float kCornice = 3;

// Lays a flight between two points and fills the space beneath it with a masonry wedge. The wedge
// is 0.2 narrower and sits 0.6 lower, so its faces stay within the steps instead of coinciding
// with them. For the front flight it is 28 long and 20 high, taken from the same two points.
void AddSteps(FindMapBuilder& land, Vec3 foot, Vec3 head, float width) {
    land.map.Stairs(foot, head, width, kCanvas);
    Shape bank = kMasonry;
    bank.form = Form::Wedge;
    bank.position = (foot + head) / 2.f - kUp * 0.6f;
    bank.size = {width - 0.2f, head.y - foot.y, Length(Flat(head - foot))};
    bank.rotation.y = YawOf(foot - head);
    land.map.Solid(bank, true);
}

// Makes the lowest storey, which gets no walls in AddStoreys because the maze's outer ring serves
// as them. The maze is 20 - 3 = 17 high, so it ends where the cornice begins, and the cornice
// closes it from above. The two gaps in the last row of the plan, columns 3 and 9, are the mouths
// on the +z side, framed by the doors at x -27 and 27; move both together.
void AddTombMaze(FindMapBuilder& land) {
    const Storey& base = kStoreys[0];
    auto marks = AddMaze(land.map, {.plan = {"#############",  //
                                             "#b  #   t  b#",  //
                                             "### # ### ###",  //
                                             "#t  #   #   #",  //
                                             "# ##### ### #",  //
                                             "#    t  #b#t#",  //
                                             "### ##### # #",  //
                                             "#c#   #  t  #",  //
                                             "# ### # #####",  //
                                             "#  t  #    c#",  //
                                             "# ####### ###",  //
                                             "#    c#  t  #",  //
                                             "### ##### ###"},
                                    .corner = kPyramid.At(-base.width / 2, 0, -base.width / 2),
                                    .height = base.top - kCornice,
                                    .look = kMasonry});
    land.Patch(kPyramid, {}, Vec2(base.width - 1), Patterned(Color::Hex(0xb9834e), Pattern::Tiles, 6));
    // The facing is chosen by world position: 90 in the west, -90 in the far north-east, otherwise
    // 0. The three marks of this plan fall into one case each.
    for (const Vec3 place : marks['b']) land.kit.Marker(place, place.x < 0 ? 90 : place.z < -130 ? -90 : 0);
    for (const Vec3 place : marks['t']) land.details.Prop("torch", place + Vec3(-6, 0, -6));
    for (const Vec3 place : marks['c']) land.details.SolidProp("chest", place, place.x * 3, 1.2f);
    for (const float x : {-27.f, 27.f}) {
        const Site door = kPyramid.Moved({x, 0, base.width / 2});
        for (const float side : {-8.f, 8.f}) land.Box(door, {side, 0, 0}, {3, 15, 3}, kTurquoise);
        land.Box(door, {0, 15, 0}, {22, 2.6f, 4}, kGold);
    }
}

void AddStoreys(FindMapBuilder& land) {
    for (const Storey& storey : kStoreys) {
        const float width = storey.width, eaves = storey.top - kCornice;
        if (storey.floor > 0) {
            // Walls only: the tomb lies within them.
            for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
                // Each wall is moved 2 sideways and is 4 shorter than the storey, so it covers one
                // corner and leaves the other to its neighbour. For a width of 84 it runs from x
                // -38 to 42, and no two walls overlap.
                land.Box(kPyramid.Moved({}, yaw), {2, storey.floor, width / 2 - 2},
                         {width - 4, eaves - storey.floor, 4}, kMasonry);
            }
        }
        // The cornice stands out over the terrace below, and hides a player there from a camera over the storey.
        land.map.Solid(FindMapBuilder::BoxShape(kPyramid, {0, eaves, 0}, {width + 0.4f, 1.8f, width + 0.4f},
                                                {.color = Color::Hex(0x1fa9a6)}),
                       true);
        // The two slabs are 1.8 and 1.2 thick, which brings the surface exactly to the storey's
        // top. They span the whole width, so they are both the ceiling below and the terrace
        // above.
        land.map.Solid(FindMapBuilder::BoxShape(kPyramid, {0, eaves + 1.8f, 0}, {width, kCornice - 1.8f, width},
                                                Patterned(kLimestone, Pattern::Tiles, 7)),
                       true);
    }
    const float front = kStoreys[0].width / 2;
    AddSteps(land, kPyramid.At(0, 0, front + 28), kPyramid.At(0, kStoreys[0].top, front), 16);
    for (const Storey& storey : {kStoreys[1], kStoreys[2]}) {
        // The landing is 7 deep and centred 3.7 out, so it clears the storey's face by 0.2.
        const float z = storey.width / 2 + 3.7f, rise = storey.top - storey.floor;
        // Between the flights, it hides a player backed against it from a camera that has risen over it, and so does
        // the disc over them.
        land.map.Together([&] {
            land.Box(kPyramid, {0, storey.floor, z}, {10, rise, 7}, kMasonry);
            // The quarter turn about x stands the disc upright, with its flat side to the front.
            land.map.Decor(kPyramid.Place(
                {Form::Cylinder, {0, storey.floor + rise * 0.6f, z + 3.5f}, {7, 0.6f, 7}, kGold, {90, 0, 0}}));
        });
        // Two flights run along the face and meet at the landing, 5 either side of the middle.
        // They go 1.4 along for each 1 up: a rise of 19 starts at 5 + 26.6 = 31.6, which keeps the
        // foot on the terrace.
        for (const float side : {-1.f, 1.f}) {
            AddSteps(land, kPyramid.At(side * (5 + rise * 1.4f), storey.floor, z), kPyramid.At(side * 5, storey.top, z),
                     7);
        }
    }
    const Storey& summit = kStoreys[3];
    land.map.Ladder(kPyramid.At(0, summit.floor, summit.width / 2 + 0.7f), summit.top - summit.floor, 180, kRed);
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Turning one offset by quarter turns gives the four corners. The posts are 11 high, and
        // the crown starts at that height.
        land.Box(kPyramid.Moved({}, yaw), {8, summit.top, 8}, {2.6f, 11, 2.6f}, kTurquoise);
        land.map.Stem("torch", kPyramid.Moved({}, yaw).At(52, kStoreys[0].top, 52), 0, 1.5f);
    }
    // The crown over the posts leaves a player under it no room for the camera, which looks through it from beyond.
    land.map
        .Solid(
            FindMapBuilder::BoxShape(kPyramid, {0, summit.top + 11, 0}, {24, 14, 24}, {.color = kGold, .taper = 0.02f}),
            true)
        .tag = game::tags::kSeenThrough;
    land.Hide(kPyramid, {0, summit.top, 0});
    // The half turn puts this at the back, on the terrace between the half widths of 28 and 42.
    land.Hide(kPyramid.Moved({}, 180), {20, kStoreys[1].top, 35});
}

void AddLostTomb(FindMapBuilder& land, Vec3 pad) {
    // The room must fit inside the hollow storey: 34 each way against inner wall faces at 38, and
    // a ceiling at 20.3 + 15.5 = 35.8 against eaves at 36. The chamber and the teleport share the
    // same bounds.
    const Site tomb = kPyramid.Moved({0, kStoreys[1].floor + 0.3f, 0});
    const Bounds room{tomb.At(-34, 0, -34), tomb.At(34, 15.5f, 34)};
    AddChamber(land.details, room, Patterned(Color::Hex(0x27407f), Pattern::Bricks, 5, Color::Hex(0xd9a934)),
               Patterned(Color::Hex(0xe9b84e), Pattern::Checker, 6, Color::Hex(0xd29c3a)));
    land.kit.Teleport({.name = "Lost Tomb", .pad = pad, .destination = tomb.At(0, 0, 14), .room = room});
    land.Box(tomb, {0, 0, -16}, {16, 1, 14}, kTurquoise);
    land.Hide(tomb, {0, 1, -16});
    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-20.f, 0.f, 20.f}) land.details.SolidProp("column", tomb.At(side * 16, 0, z), 0, 1.3f);
        land.details.Prop("torch", tomb.At(side * 9.5f, 0, -24));
        land.details.SolidProp("chest", tomb.At(side * 27, 0, -8), -side * 90, 1.5f);
        land.Drum(tomb.At(side * 25, 0, -26), 15, 6, kGold, 0.15f);
        land.Drum(tomb.At(side * 26, 0, 8), 11, 4, kGold, 0.15f);
    }
    land.Hide(tomb.Moved({}, 180), {27, 0, -27});
    effects::Add(land.map.root, "Glints", effects::Sparkles(kGold, {50, 8, 40}), tomb.At(0, 4, -8));
}

}  // namespace

void AddPyramid(FindMapBuilder& land) {
    AddTombMaze(land);
    AddStoreys(land);
    for (const float x : {-14.f, 14.f}) {
        // The taper brings 4.5 down to about 2.9 at the top, which the cap of 3 just covers.
        land.Box(kPyramid, {x, 0, 76}, {4.5f, 18, 4.5f}, {.color = kLimestone, .taper = 0.65f});
        land.Box(kPyramid, {x, 18, 76}, {3, 3, 3}, {.color = kGold, .taper = 0.02f});
    }
}

void AddRuins(FindMapBuilder& land) {
    const Site temple{{100, 0, -122}, -20};
    land.Box(temple, {}, {40, 1, 46}, Patterned(kLimestone, Pattern::Tiles, 6));
    AddLostTomb(land, temple.At(0, 1, 0));
    // The broken columns along one side are steps up to the lintel that still stands.
    float height = 0;
    for (const float z : {19.f, 7.f, -5.f}) {
        // The height grows before it is used, so the drums are 5, 10 and 15 high. On the temple's
        // floor at 1 their tops are 6, 11 and 16, and one more step of 5 reaches the lintel's top
        // at 18.6 + 2.4 = 21.
        land.Drum(temple.At(16, 1, z), 7, height += 5, kCanvas, 1, true);
        land.map.SolidProp("column", temple.At(-16, 1, z), 0, 1.5f);
    }
    for (const float x : {-16.f, 0.f, 16.f}) land.map.SolidProp("column", temple.At(x, 1, -18), 0, 1.5f);
    land.Box(temple, {0, 18.6f, -18}, {40, 2.4f, 8}, kMasonry);
    land.Hide(temple, {-14, 21, -18});
    land.map.SolidProp("red_boulder", {150, 0, -96}, 60, 1.2f);
}

}  // namespace content::canyon
