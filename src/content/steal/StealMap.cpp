/*
 * Lays the ground of the main mode's map and puts up its hedges, dressing and horizon, with every
 * position taken from the plan in StealLayout.h. Two builders share the work: one holds only the
 * ground, which is drawn under its own chunk rule, the other holds all that stands on it. The
 * ground is cut round the ground floors that AddBases draws, so both must be given the same gate
 * and number of rivals. AddMap runs the steps and hands back the ground's scenery, which the scene
 * passes on to the weather.
 */
#include "content/steal/StealMap.h"

#include "content/steal/StealLayout.h"
#include "content/world/MapBuilder.h"

namespace content::steal {
namespace {

// How far the ground runs from the middle in x and from zero in z, well past the mountains of
// AddHorizon, so that its edge lies behind them.
constexpr float kFar = 1100;
// (14 + 58) / 2 = 36. The houses at the street's ends and the mode gate in StealScene.cpp write 36
// themselves, so they do not move along with this.
constexpr float kStreetMiddle = (kPlayAreaLine + kGateLine) / 2;

void AddGround(MapBuilder& ground) {
    const Shape lawn = Patterned(Color::Hex(0x6fd13f), Pattern::StripesZ, 14, Color::Hex(0x64c638));
    const Shape arena = Patterned(Color::Hex(0x86e04c), Pattern::Checker, 10, Color::Hex(0x72d040));
    const Shape street = Patterned(Color::Hex(0xffdf9e), Pattern::Bricks, 6, Color::Hex(0xeec47c));
    const Shape warning = Patterned(Color::Hex(0xff5252), Pattern::StripesX, 5, kWhite);
    const auto lay = [&](Rect area, const Shape& look) { ground.Decor(MapBuilder::GroundPiece(area, kGround, look)); };

    // The pieces lie side by side: ground that is covered by other ground would be shaded twice.
    lay(Area(-kArenaHalfWidth, kArenaEnd, kArenaHalfWidth, kPlayAreaLine - 3), arena);
    // Takes the last three units before the line, z 11 to 14, which is why the arena's own piece
    // stops at kPlayAreaLine - 3.
    lay(Area(-kArenaHalfWidth, kPlayAreaLine - 3, kArenaHalfWidth, kPlayAreaLine), warning);
    lay(Area(-kFar, kPlayAreaLine, kFar, kGateLine), street);
    // Starts as one lawn behind the gate line, and each pass cuts one more ground floor out of
    // whatever pieces are left. With four rivals the floors reach from -181 to 181 about the
    // middle, with strips of lawn 18 wide between them.
    std::vector<Rect> behind{Area(-kFar, kGateLine, kFar, kFar)};
    for (const Rect& floor : base::GroundFloors(kPlayerGate, kRivalBases)) behind = Without(behind, floor);
    for (const Rect& piece : behind) lay(piece, lawn);
    // These three close the ring round the arena: the two sides run the full depth up to the
    // street, so the piece behind the arena is only as wide as the arena itself.
    lay(Area(-kFar, -kFar, -kArenaHalfWidth, kPlayAreaLine), lawn);
    lay(Area(kArenaHalfWidth, -kFar, kFar, kPlayAreaLine), lawn);
    lay(Area(-kArenaHalfWidth, -kFar, kArenaHalfWidth, kArenaEnd), lawn);
    // The painted ground runs on to the horizon, but the floor is laid only under the part that
    // can be reached.
    ground.Floor(kRoom, kGround);
}

/// A hedge, which the camera looks over from beyond at the edges of the map, and sees through while it is in the way.
void AddFence(MapBuilder& map, Vec3 from, Vec3 to) {
    // Meant for runs along x or z: the box is sized from the span on each axis, so a slanting run
    // would fill the whole rectangle between its ends. The 3 added to the span carries the hedge
    // 1.5 past either end, so that two which share a corner close it. A level run is 4.5 high and
    // sinks 0.25 into the ground.
    const Vec3 middle = (from + to) / 2.f;
    const Vec3 span = glm::abs(to - from);
    map.scenery.AddSeenThrough({.position = middle + kUp * 2.f,
                                .size = glm::max(span + Vec3(3), Vec3(3, 4.5f, 3)),
                                .color = Color::Hex(0x2fa648),
                                .pattern = Pattern::Checker,
                                .patternSize = 2.5f,
                                .patternColor = Color::Hex(0x38b552)});
}

void AddFences(MapBuilder& map) {
    map.Enclose(kRoom);
    for (const float side : {-1.f, 1.f}) {
        // Half a hedge's thickness outside the edge, so that the inner face of the hedge lies on
        // the edge itself, at 100 and at 190.
        const float arena = side * (kArenaHalfWidth + 1.5f), town = side * (kTownHalfWidth + 1.5f);
        // Three runs that share their ends: along the arena's side, outwards along the front of
        // the park, then back along the side of the town.
        AddFence(map, At(arena, kArenaEnd - 1.5f), At(arena, kPlayAreaLine - 1.5f));
        AddFence(map, At(arena, kPlayAreaLine - 1.5f), At(town, kPlayAreaLine - 1.5f));
        AddFence(map, At(town, kPlayAreaLine - 1.5f), At(town, kTownBack + 1.5f));
        // The parks on either side of the play area are only to be looked at.
        const Vec3 park = (At(side * kArenaHalfWidth, kArenaEnd) + At(side * kTownHalfWidth, kPlayAreaLine)) / 2.f;
        // Fills the park from the arena's edge to the town's, 90 wide and 150 deep. The height
        // comes from kRoom, because the park's own middle lies at ground level, and the extra 2
        // lets the block reach past the room's top and bottom.
        map.Boundary({park.x, kRoom.Centre().y, park.z},
                     {kTownHalfWidth - kArenaHalfWidth, kRoom.Size().y + 2, kPlayAreaLine - kArenaEnd});
    }
    AddFence(map, At(-kArenaHalfWidth, kArenaEnd - 1.5f), At(kArenaHalfWidth, kArenaEnd - 1.5f));
    AddFence(map, At(-kTownHalfWidth, kTownBack + 1.5f), At(kTownHalfWidth, kTownBack + 1.5f));
}

/// A round mosaic with a star, where the way from the player's gate crosses the street.
void AddRoundel(MapBuilder& map) {
    const Vec3 centre = At(0, kStreetMiddle - 6);
    float height = 0.1f;
    // Every disc is narrower than the one before and 0.08 higher (0.18, 0.26, 0.34), so it shows
    // above it instead of vanishing inside it. The first pair is spelled out to fix the type for
    // the rest.
    for (const auto& [across, color] : {std::pair(23.f, 0xf08a4bu), {20.f, 0xfff7e8u}, {17.f, 0x45b9ffu}}) {
        height += 0.08f;
        map.Decor({.form = Form::Cylinder,
                   .position = centre,
                   .size = {across, height, across},
                   .color = Color::Hex(color),
                   .sides = 20});
    }
    map.scenery.AddModel("scenery/star",
                         {.position = centre + kUp * 0.15f, .rotation = {-90, 0, 0}, .scale = {2.4f, 2.4f, 0.2f}});
}

void DressStreet(MapBuilder& map) {
    AddRoundel(map);
    map.SolidProp("fountain", At(-kTownHalfWidth + 12, kStreetMiddle + 4));
    for (const float side : {-1.f, 1.f}) {
        // Half and one and a half spacings, 38 and 114, are the middles of the gaps between
        // neighbouring bases, whose gates stand at 0, 76 and 152. The trees at kGateLine + 20
        // stand between the side walls, so they need these gaps.
        for (const float gap : {0.5f, 1.5f}) {
            const float x = side * gap * base::kSpacing;
            map.Stem("lamp", At(x, kGateLine - 2), 0, 1.2f);
            // The x doubles as the yaw, so that no two trees are turned alike.
            map.Stem(gap < 1 ? "tree_blossom" : "tree_round", At(x, kGateLine + 20), x, 0.8f);
            map.Prop(gap < 1 ? "mailbox" : "hydrant", At(x + 7 * side, kGateLine - 2), 180, 1.1f);
        }
        for (const float x : {42.f, 110.f}) map.Prop("bunting", At(side * x, kStreetMiddle), 90, 2.1f);
        map.Prop("stall", At(side * 178, kPlayAreaLine + 5), 0, 1.1f, {10, 9, 7});
        map.Prop("bench", At(side * 125, kPlayAreaLine + 3));
        map.Prop("bunting", At(side * 150, kPlayAreaLine - 4), 0, 1.5f);
        // 24 beyond the edge of the town and thus out of reach; they close the view at either end
        // of the street.
        map.Prop(side < 0 ? "shop" : "house", At(side * (kTownHalfWidth + 24), 36), -side * 90, 2);
    }
}

void DressPark(MapBuilder& map) {
    const std::vector<std::string> trees{"tree_round", "pine", "tree_apple", "tree_tall", "tree_autumn", "pine"};
    const std::vector<std::string> tufts{"grass", "flowers", "grass", "flower", "grass", "pebbles"};
    // The first three areas keep clear of the hedges: the parks' trees start 14 beyond the arena's
    // side, and those at the back 22 beyond its end.
    map.Scatter(trees, Area(-185, -170, -114, -2), kGround, 14, 1, 1.5f);
    map.Scatter(trees, Area(114, -170, 185, -2), kGround, 14, 2, 1.5f);
    map.Scatter(trees, Area(-110, -195, 110, -158), kGround, 12, 3, 1.6f);
    map.Scatter({"pine", "tree_tall", "tree_round"}, Area(-230, kTownBack + 12, 230, kTownBack + 45), kGround, 16, 4,
                1.8f);
    map.Scatter(tufts, Area(-96, kArenaEnd + 4, 96, 4), kGround, 36, 5);
    for (const float side : {-1.f, 1.f}) {
        // The larger pieces keep to the rim, 92 or more from the middle, outside the rectangle of
        // 84 either way that AddPlayArea marks with its two points.
        map.Prop("mushroom_giant", At(side * 92, kArenaEnd + 9), side * 40, 1.2f, {4, 12, 4});
        map.Prop("mushroom", At(side * 94, kArenaEnd + 24), 0, 1);
        // The boulders are not opposite each other: z is -62 on the left and -34 on the right.
        map.Prop("boulder", At(side * 95, -48 + side * 14), 90, 0.8f, {13, 7, 8});
    }
}

void AddHorizon(MapBuilder& map) {
    constexpr int kHills = 14;
    for (int i = 0; i < kHills; ++i) {
        const float yaw = 360.f * i / kHills;
        // One wobble sets both distance and size, so that whatever stands farther off is also
        // larger. At 0.5 the hill stands at 415 with scale 1.95, and the mountain at 725 with
        // scale 1.95. The mountains are turned 12 degrees on, which puts them near the middle of
        // the gaps of about 26 degrees between the hills.
        const float wobble = Wobble(i * 2);
        map.Prop("hill", At(0, 0) + YawDirection(yaw) * (390 + 50 * wobble), yaw, 1.6f + 0.7f * wobble);
        map.Prop("mountain", At(0, 0) + YawDirection(yaw + 12) * (760 - 70 * wobble), yaw * 3, 2.4f - 0.9f * wobble);
    }
    map.Prop("clock_tower", At(150, -215), -20, 1.7f);
    map.Animated("windmill", At(-95, -225), 15, 2.2f);
    map.Animated("balloon", At(55, -270) + kUp * 62.f, 0, 1.5f);
}

}  // namespace

Scenery& AddMap() {
    MapBuilder ground = MapBuilder::ForGround(Object::Create("Ground"), Area(-kFar, -kFar, kFar, kFar), kGround);
    // Every piece is wider than a chunk, even those between the bases, so that all are drawn together; they are
    // culled one by one.
    ground.scenery.chunkWidth = 1;
    AddGround(ground);
    MapBuilder map(Object::Create("Map"));
    map.scenery.chunkWidth = 260;
    AddFences(map);
    DressStreet(map);
    DressPark(map);
    AddHorizon(map);
    return ground.scenery;
}

}  // namespace content::steal
