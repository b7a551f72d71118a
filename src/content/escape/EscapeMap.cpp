/*
 * Builds the landscape of the escape map: a beach, one lane zone for each rarity, and the sea
 * around them. AddMap makes three builders and hands them down: one for the ground, laid as
 * rectangles that meet edge to edge, one for banks, walls and the horizon, and one for dressing
 * that is drawn only from close by. The zones follow one another towards -z, and their pieces are
 * placed from ZoneStart, so a changed zone length moves what comes after it. BuildEscapeScene
 * calls AddMap before it bakes the navigation, so that the walls made here count in the bake.
 */
#include "content/escape/EscapeMap.h"

#include "content/escape/EscapeLayout.h"
#include "content/kit/Kit.h"
#include "content/world/Buildings.h"
#include "content/world/Effects.h"

namespace content::escape {
namespace {

using namespace game;

// The walls are set from this height, 4 along the lane and 4.3 around the shelters and along the
// beach, so that they rise above the bank behind them.
constexpr float kBankHeight = 3;
constexpr float kBankTop = kGround + kBankHeight;
constexpr float kShelterBack = kLaneHalfWidth + kShelterDepth;
constexpr float kWalkHalfWidth = base::kGateWidth / 2;  ///< Of the planks from the gate to the lane.
// The land goes on for 32 beyond the reachable half width of 118, so the player is stopped before
// the water's edge.
constexpr float kCoast = 150;                           ///< From the middle of the lane.
constexpr float kBackCoast = kBeachBack + 45;
constexpr float kSeaLevel = kGround - 2;
constexpr float kSeaReach = 1500;
// No zone is longer than 400, so the dressing of a whole zone is in range from its start.
constexpr float kDressingRange = 480;
constexpr Color kSand = Color::Hex(0xffe3a1);
constexpr Color kSafeGreen = Color::Hex(0x35d94c);

struct ZoneLook {
    const char* name;
    Pattern pattern;
    uint32_t floor, floorPattern, bank, wall;
    std::vector<std::string> low;   ///< Beside the lane, where the camera swings.
    std::vector<std::string> tall;  ///< Behind those.
    const char* landmark;
    float landmarkScale;
    // Zero means none, so black cannot be asked for.
    uint32_t glints = 0;  ///< The colour of what drifts over its pool.
};

// Entries are read by zone number, in the order of kZoneLengths and of the rarities. A list
// shorter than kRarityCount would still compile and leave null names at its end, so a new rarity
// needs an entry here. The table is built once, at the first call.
const std::array<ZoneLook, kRarityCount>& ZoneLooks() {
    // clang-format off
    static const std::array<ZoneLook, kRarityCount> kLooks{{
        {"Shell Shore", Pattern::Planks, 0xe9b877, 0xd19a58, 0xffe9b0, 0x4fc8e8,
         {"starfish", "coral", "sandcastle", "chest"}, {"palm", "umbrella", "palm"}, "lighthouse", 1.7f},
        {"Daisy Meadow", Pattern::Checker, 0xc5e86a, 0xaedb55, 0x5cc53c, 0xa9713f,
         {"flowers", "mushroom", "bush_berry", "hay"}, {"tree_round", "tree_blossom", "tree_apple"}, "windmill", 1.8f},
        {"Cactus Canyon", Pattern::Bricks, 0xf2905a, 0xcf6b3c, 0xfab866, 0xc85f34,
         {"cactus_round", "rock", "barrel"}, {"cactus", "hoodoo", "bones", "cactus"}, "pyramid", 1.4f},
        {"Candy Lane", Pattern::StripesZ, 0xffc2e0, 0xfff3f8, 0xff8cc6, 0x8a4b32,
         {"gumdrop", "present"}, {"lollipop", "ice_cream", "candy_cane", "cupcake"}, "gingerbread_house", 2.4f, 0xffffff},
        {"Frosty Pass", Pattern::Tiles, 0xbfeaff, 0x8fd0f5, 0xf6fbff, 0x6db6f0,
         {"snowdrift", "ice_spikes"}, {"pine_snowy", "snowman", "pine_snowy", "igloo"}, "mountain", 0.6f, 0xffffff},
        {"Lava Run", Pattern::Bricks, 0x4d3f4d, 0xff6a1f, 0x6b3a3a, 0xe8452a,
         {"lava_rock", "torch", "campfire"}, {"tree_dead", "boulder", "hoodoo"}, "volcano", 0.75f, 0xffa030},
        {"Cloud Temple", Pattern::Checker, 0xfffbe8, 0xffdf7a, 0xdff3ff, 0xffc531,
         {"crystal", "chest"}, {"column", "column", "fountain"}, "rainbow", 0.8f, 0xffe45c},
        {"Star Void", Pattern::Tiles, 0x2a2260, 0x8a5cff, 0x453a8c, 0x2fe6ff,
         {"crater", "crystal"}, {"saucer", "dish", "rocket", "crystal"}, "rocket", 3, 0x9ff3ff},
    }};
    // clang-format on
    return kLooks;
}

/// The rectangle between two distances from the middle of the lane, on one side of it.
Rect Beside(float side, float inner, float outer, float far, float near) {
    // The distances are measured outwards, so their order flips on the left: side -1 with 30 and
    // 52 gives -30 and -52, and min puts -52 first. `far` is the smaller z, since the lane runs
    // towards -z.
    return Area(std::min(side * inner, side * outer), far, std::max(side * inner, side * outer), near);
}

/// The beach, the lanes and the ground under the banks are the scene's ground, laid side by side, so that no sky is
/// painted under them.
void Lay(MapBuilder& ground, Rect area, const Shape& look) {
    // All pieces share one height and would flicker where they overlap, so callers have to cut
    // their rectangles to meet at the edges.
    ground.Decor(MapBuilder::GroundPiece(area, kGround, look, 4));
}

/// Raised ground that can only be looked at.
void AddBank(MapBuilder& map, Rect area, const ZoneLook& look) {
    const Color color = Color::Hex(look.bank);
    // The slab is 6 thick with its top 3 above the ground, so its foot is sunk by 3.
    const Shape slab = MapBuilder::Slab(area, kBankTop, Patterned(color, Pattern::Checker, 18, color.Shaded(0.95f)), 6);
    map.Solid(slab);
    // The slab alone is low enough to get onto. This unseen block has the same footprint but the
    // height of the whole room, so no jump leads over the bank.
    map.Wall({slab.position.x, kRoom.Centre().y, slab.position.z}, {slab.size.x, kRoom.Size().y, slab.size.z});
}

// The height serves as both top and thickness, which puts the foot of the wall on the ground.
void AddWall(MapBuilder& map, Rect area, Color color, float height = kBankHeight + 1) {
    map.Decor(MapBuilder::Slab(area, kGround + height, {.color = color, .pattern = Pattern::Bricks, .patternSize = 4},
                               height));
}

/// One that the camera passes through, and sees through while it stands in the way.
void AddLowWall(MapBuilder& map, Rect area, Color color, float height) {
    map.scenery.AddSeenThrough(MapBuilder::Slab(
        area, kGround + height, {.color = color, .pattern = Pattern::Bricks, .patternSize = 4}, height));
}

/// A green bay in the bank, which ends at `far`.
void AddShelter(MapBuilder& ground, MapBuilder& map, float side, float far) {
    constexpr float kWallHeight = kBankHeight + 1.3f, kRoofHeight = 20;
    // For the first zone `far` is -100, so `near` is -74 and the middle -87.
    const float near = far + kShelterLength, middle = (far + near) / 2;
    Lay(ground, Beside(side, kLaneHalfWidth, kShelterBack, far, near),
        Patterned(kSafeGreen, Pattern::Checker, 4.4f, Color::Hex(0x8df58a)));
    // Low walls, one slim post and a high roof: the camera swings over them when whoever waits here looks up the lane.
    AddLowWall(map, Beside(side, kShelterBack - 0.2f, kShelterBack + 2, far + 0.2f, near - 0.2f), kSafeGreen,
               kWallHeight);
    // The end walls are 2 thick and centred 0.8 outside the bay. With the bay from -100 to -74
    // they span -101.8 to -99.8 and -74.2 to -72.2, and the back wall, shortened by 0.2 at each
    // end, fits exactly between them.
    for (const float z : {far - 0.8f, near + 0.8f}) {
        AddLowWall(map, Beside(side, kLaneHalfWidth - 0.4f, kShelterBack + 2, z - 1, z + 1), kSafeGreen, kWallHeight);
    }
    Shape post = Patterned(kSafeGreen, Pattern::StripesZ, 2.5f, kWhite);
    // The post is shorter than the roof is high because the awning slopes down towards the back.
    // It tilts by 12 degrees about its middle, and the post stands 7 farther out, where the roof
    // has dropped by about 1.5, so the post ends inside it. Change the tilt, the offset and the
    // 1.4 together.
    post.size = {1, kRoofHeight - 1.4f, 1};
    post.position = At(side * (kShelterBack + 1), middle) + kUp * (post.size.y / 2);
    map.Decor(post);
    Shape awning = Patterned(kSafeGreen, Pattern::StripesZ, 3.25f, kWhite);
    awning.position = At(side * (kShelterBack - 6), middle) + kUp * kRoofHeight;
    awning.size = {18, 1, kShelterLength + 4};
    awning.rotation = {0, 0, -side * 12};
    map.Decor(awning);
    // Both arrows lie in the lane, whose half width is 30, and turn with `side` to point at their
    // own bay. The lift of 0.1 keeps them from flickering against the floor.
    for (const float x : {18.f, 25.f}) {
        map.scenery.AddModel("props/arrow_head", {.position = At(side * x, middle) + kUp * 0.1f,
                                                  .rotation = {0, side * 90, 0},
                                                  .scale = {3, 1, 2.4f},
                                                  .tint = kSafeGreen});
    }
    Object& shelter = map.root.AddChild("Shelter", At(side * (kLaneHalfWidth + kShelterDepth / 2), middle));
    kit::Sign(shelter, "sign", {0, kRoofHeight + 6, 0}, "SAFE", kit::kGreen,
              {.size = {260, 120}, .width = 17, .range = 420});
}

void AddPoolMat(MapBuilder& map, int zone, const ZoneLook& look) {
    const Rect pool = PoolArea(zone);
    const Color color = StyleOf(ConvertRarityBrainRoot(zone)).color;
    const Vec2 low = pool.min - 4.f, high = pool.max + 4.f, rim{1.6f};
    // Four strips make a frame 4 outside the pool, each one rim longer than its side so that the
    // corners are filled. In the first zone the pool spans -24 to 24 in x and -65 to -25 in z, so
    // `low` is (-28, -69) and `high` is (28, -21).
    for (const Rect edge : {Rect{low, Vec2(high.x, low.y) + rim}, Rect{low, Vec2(low.x, high.y) + rim},
                            Rect{Vec2(low.x, high.y), high + rim}, Rect{Vec2(high.x, low.y), high + rim}}) {
        // Blue is left out of the sum: red 0.1 and green 0.2 give 0.3, and the frame turns white
        // however blue the rarity is.
        const Shape paint{.color = color.r + color.g < 0.5f ? kWhite : color, .glow = true};
        // Moving back by half the rim centres the strip on its line: the left one covers -28.8 to
        // -27.2.
        map.Decor(MapBuilder::Slab({edge.min - 0.8f, edge.max - 0.8f}, kGround + 0.2f, paint, 0.3f));
    }
    if (look.glints == 0) return;
    ParticleSettings glints = effects::Sparkles(Color::Hex(look.glints), {2 * kLaneHalfWidth, 14, pool.Size().y + 60});
    glints.rate = 30;
    effects::Add(map.root, "Glints", glints, {pool.Centre().x, kGround + 7, pool.Centre().y});
}

// AddZone passes the dressing as `near` and the map as `far`. The dressing is cut off at
// kDressingRange; landmarks go to the map, which is given no such limit, so that they show from
// zones away.
void DressZone(MapBuilder& near, MapBuilder& far, int zone, float side) {
    const ZoneLook& look = ZoneLooks()[zone];
    const float start = ZoneStart(zone), end = ZoneStart(zone + 1), length = kZoneLengths[zone];
    // Each zone owns four seeds, two for each side: zone 2 takes 8 and 10 on the left, 9 and 11 on
    // the right. Those of the beach begin at 70, above them all.
    const uint64_t seed = zone * 4 + (side > 0);
    // The counts grow with the zone. The first, 100 long, asks for 4 low and 5 tall props a side;
    // the last, 400 long, for 16 and 23.
    near.Scatter(look.low, Beside(side, kLaneHalfWidth + 7, kShelterBack, end + kShelterLength + 30, start - 6),
                 kBankTop, static_cast<int>(length / 24), seed, 1.1f);
    near.Scatter(look.tall, Beside(side, kShelterBack + 17, kShelterBack + 45, end + 8, start - 8), kBankTop,
                 static_cast<int>(length / 17), seed + 2, 1.6f);
    const Vec3 landmark = At(side * 122, Lerp(start, end, side > 0 ? 0.7f : 0.4f)) + kUp * kBankHeight;
    // The first zone has its landmark on the left only and the second on the right only; from the
    // third on there is one on either side.
    if (zone > 1 || (side > 0) == (zone == 1)) far.Prop(look.landmark, landmark, -side * 35, look.landmarkScale);

    const RarityStyle& rarity = StyleOf(ConvertRarityBrainRoot(zone));
    const Site board{At(side * (kLaneHalfWidth + 16), start - 32) + kUp * 12.f, -side * 18};
    // The board on the right names the place, the one on the left its rarity.
    AddSignboard(near, board, side > 0 ? look.name : rarity.name, 27, side > 0 ? Color::Hex(look.wall) : rarity.color);
    for (const float x : {-9.f, 9.f}) {
        near.Decor(board.Place({.position = {x, -6, -0.6f}, .size = {1.2f, 8, 1}, .color = kWhite, .bevel = 0}));
    }
}

void AddZone(MapBuilder& ground, MapBuilder& map, MapBuilder& dressing, int zone) {
    const ZoneLook& look = ZoneLooks()[zone];
    const float start = ZoneStart(zone), end = ZoneStart(zone + 1);
    const bool sheltered = zone + 1 < kRarityCount;
    // Lane walls and inner banks stop where the shelter begins. Zone 1 runs from -100 to -210, so
    // they end at -184 and the bay takes the last 26. The last zone has no shelter, and they run
    // to its end.
    const float wallEnd = sheltered ? end + kShelterLength : end;
    const Shape floor = Patterned(Color::Hex(look.floor), look.pattern, 7.5f, Color::Hex(look.floorPattern));
    Lay(ground, Area(-kLaneHalfWidth, end, kLaneHalfWidth, start), floor);
    AddPoolMat(map, zone, look);
    for (const float side : {-1.f, 1.f}) {
        const Rect inner = Beside(side, kLaneHalfWidth, kShelterBack, wallEnd, start);
        // Runs the full length of the zone, so that its unseen wall also closes the back of the
        // shelter. The bay's far end is closed by the inner bank of the next zone.
        const Rect outer = Beside(side, kShelterBack, kCoast, end, start);
        AddBank(map, inner, look);
        AddBank(map, outer, look);
        // Hidden under the banks, and painted in place of the sky there: in the lane's look, so that it adds no draw.
        for (const Rect under : {inner, outer}) Lay(ground, under, floor);
        AddWall(map, Beside(side, kLaneHalfWidth - 0.2f, kLaneHalfWidth + 2, wallEnd, start), Color::Hex(look.wall));
        if (sheltered) AddShelter(ground, map, side, end);
        DressZone(dressing, map, zone, side);
    }
}

void AddBeach(MapBuilder& ground, MapBuilder& map, MapBuilder& dressing) {
    Lay(ground, Area(-kCoast, 0, kCoast, 4), Patterned(kSafeGreen, Pattern::StripesX, 5, kWhite));
    Lay(ground, Area(-kWalkHalfWidth, 4, kWalkHalfWidth, kGateLine),
        Patterned(Color::Hex(0xd99a5b), Pattern::Planks, 5, Color::Hex(0xb97a40)));
    std::vector<Rect> behind{Area(-kCoast, kGateLine, kCoast, kBackCoast)};
    // Each pass cuts one floor out of all the pieces the last pass left, so that the sand
    // surrounds the bases without lying under their floors.
    for (const Rect& floor : base::GroundFloors(kPlayerGate, kRivalBases)) behind = Without(behind, floor);
    for (const Rect& piece : behind) Lay(ground, piece, Patterned(kSand, Pattern::StripesZ, 12, kSand.Shaded(0.95f)));
    // The fences stand one unit outside kRoom, so the player is stopped just short of them.
    dressing.PropLine("fence", At(-kBeachHalfWidth, kBeachBack + 1), At(kBeachHalfWidth, kBeachBack + 1), 8, 1.5f);
    dressing.Scatter({"palm"}, Area(-kCoast + 10, kBeachBack + 12, kCoast - 10, kBackCoast - 8), kGround, 9, 70, 1.8f);
    for (const float side : {-1.f, 1.f}) {
        const float edge = side * (kBeachHalfWidth + 1);
        // Covers the front of the first zone's banks out to the coast. It begins 29.6 from the
        // middle, which leaves the mouth of the lane open.
        AddWall(map, Beside(side, kLaneHalfWidth - 0.4f, kCoast, -1.8f, 0.2f), Color::Hex(ZoneLooks()[0].wall),
                kBankHeight + 1.3f);
        dressing.PropLine("fence", At(edge, 0), At(edge, kBeachBack + 1), 8, 1.5f);
        dressing.Scatter({"palm", "umbrella", "palm"}, Beside(side, kBeachHalfWidth + 10, kCoast - 6, 8, kBeachBack),
                         kGround, 6, 72 + (side > 0), 1.6f);
        dressing.Stem("palm", At(side * base::kSpacing / 2, kGateLine + 12), side * 60, 1.2f);
        // Fills what the planks leave free between the striped line and the gates.
        Lay(ground, Beside(side, kWalkHalfWidth, kCoast, 4, kGateLine),
            Patterned(kSand, Pattern::Checker, 9, kSand.Shaded(0.93f)));
        dressing.Scatter({"starfish", "pebbles", "starfish"}, Beside(side, 14, kBeachHalfWidth, 8, kGateLine - 4),
                         kGround, 9, 74 + (side > 0));
        dressing.SolidProp(side > 0 ? "sandcastle" : "chest", At(side * 82, 9), 0, 1.2f);
        dressing.Stem("umbrella", At(side * 98, 10), side * 30, 1.3f);
    }
}

void AddSea(MapBuilder& map) {
    const Shape water = Patterned(Color::Hex(0x1fb0f0), Pattern::StripesZ, 26, Color::Hex(0x35bef7));
    // The four floods ring the land and none lies under it: two as wide as the coast, beyond the
    // lane's end and behind the beach, and one along each side for the whole length.
    const auto flood = [&](Rect area) { map.Decor(MapBuilder::Slab(area, kSeaLevel, water)); };
    flood(Area(-kCoast, kLaneEnd - kSeaReach, kCoast, kLaneEnd));
    flood(Area(-kCoast, kBackCoast, kCoast, kSeaReach));
    for (const float side : {-1.f, 1.f}) {
        flood(Beside(side, kCoast, kSeaReach, kLaneEnd - kSeaReach, kSeaReach));
        for (int i = 0; i < 7; ++i) {
            // The left side feeds in even numbers from 0 to 12 and the right odd ones from 3 to
            // 15, so the two horizons are not given the same inputs.
            const float wobble = Wobble(i * 2 + (side > 0) * 3);
            const Vec3 place = At(side * (520 + 220 * wobble), 380 - i * 370.f) - kUp * 3.f;
            map.Prop(i % 2 ? "mountain" : "hill", place, 70.f * i, 1.6f + wobble);
            // Boats keep to the first four steps, from z 150 down to -630, while the hills go on
            // to -1840.
            if (i < 4) map.Prop("boat", At(side * (200 + 70 * wobble), 150 - i * 260.f) - kUp * 2.f, 50.f * i, 2);
        }
    }
    map.Prop("mountain", At(60, 800) - kUp * 3.f, 0, 2.2f);
    map.Prop("planet", At(-130, kLaneEnd - 260) + kUp * 70.f, 30, 3.2f);
    map.Prop("balloon", At(105, -300) + kUp * 52.f, 0, 1.3f);
    const Shape buoys = Patterned(kit::kRed, Pattern::StripesX, 5, kWhite);
    // The strip is 5 thick and its top is 2 above the ground, so its foot lies 1 below the sea and
    // no gap shows under it.
    map.Decor(MapBuilder::Slab(Area(-kLaneHalfWidth, kLaneEnd - 2, kLaneHalfWidth, kLaneEnd), kGround + 2, buoys, 5));
}

}  // namespace

Scenery& AddMap() {
    MapBuilder map(Object::Create("Map"));
    MapBuilder dressing(Object::Create("Dressing"));
    dressing.scenery.drawDistance = kDressingRange;
    map.scenery.chunkWidth = dressing.scenery.chunkWidth = 200;
    map.Enclose(kRoom);
    map.Floor(kRoom, kGround);
    // This rectangle has to hold all that Lay is given; the coasts and the lane's end are the
    // outer limits of those pieces.
    MapBuilder ground =
        MapBuilder::ForGround(Object::Create("Ground"), Area(-kCoast, kLaneEnd, kCoast, kBackCoast), kGround);
    // Every piece is wider than a chunk, even those between the bases, so that all are drawn together; they are
    // culled one by one.
    ground.scenery.chunkWidth = 1;
    AddBeach(ground, map, dressing);
    for (int zone = 0; zone < kRarityCount; ++zone) AddZone(ground, map, dressing, zone);
    AddSea(map);
    return map.scenery;
}

}  // namespace content::escape
