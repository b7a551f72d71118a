// The ground, the sea, the town wall and what lies beyond it, and the sky.
#include "content/find/ToyTownPlan.h"

namespace content::town {
namespace {

constexpr float kFar = 2400;
constexpr int kBlocksInAWall = 22;

void AddGround(MapBuilder& ground, MapBuilder& shore) {
    const Shape lawn = Patterned(Color::Hex(0x7ddb48), Pattern::Checker, 10, Color::Hex(0x70d040));
    const Shape meadow = Patterned(Color::Hex(0x8fe052), Pattern::StripesX, 10, Color::Hex(0x7fd548));
    const Shape paving = Patterned(Color::Hex(0xffe2ae), Pattern::Tiles, 7, Color::Hex(0xf0c688));
    const Shape fair = Patterned(Color::Hex(0xffe9c4), Pattern::Checker, 10, Color::Hex(0xffcfc0));
    const Shape quay = Patterned(Color::Hex(0xcfd6e8), Pattern::Bricks, 6);
    const Shape sand = Patterned(kSand, Pattern::StripesZ, 7, Color::Hex(0xfada90));
    const Shape street = Patterned(Color::Hex(0x7d87ad), Pattern::Bricks, 5, Color::Hex(0x747ea3));
    const Shape sea = Patterned(kWater, Pattern::StripesZ, 9, Color::Hex(0x50caf8));

    // The land is the scene's ground, of which only the top is drawn, so its face to the sea is drawn on its own, under
    // its rim.
    constexpr float kThickness = 3, kUnderRim = 0.01f, kFace = 0.1f;
    // Each piece goes into the ground as a flat top. Only those that end at the shore also get a
    // face: a strip 0.1 deep, from 0.01 below the rim down to 3, in the same look. The test relies
    // on those pieces being given exactly kShore as their far side.
    const auto lay = [&](Rect area, const Shape& look) {
        ground.Decor(MapBuilder::GroundPiece(area, 0, look, kThickness));
        if (area.max.y < kShore) return;
        shore.Decor(MapBuilder::Slab({{area.min.x, kShore - kFace}, {area.max.x, kShore}}, -kUnderRim, look,
                                     kThickness - kUnderRim));
    };

    // The pieces lie side by side: ground that is covered by other ground would be shaded twice.
    const float xs[] = {-kEdge, -kOuterKerb, -kInnerKerb, kInnerKerb, kOuterKerb, kEdge};
    const float zs[] = {-kEdge, -kOuterKerb, -kInnerKerb, kInnerKerb, kOuterKerb, kShore};
    const Shape* districts[3][3] = {{&fair, &lawn, &meadow}, {&lawn, &paving, &lawn}, {&meadow, &quay, &sand}};
    // Odd rows and columns are street strips, and the even ones halve to a district. Row 4, column
    // 0 gives districts[2][0], the meadow at x from -275 to -105 and z from 105 to 190. The tables
    // run from -x to +x, so they are the mirror image of the plan in the header.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            lay({{xs[column], zs[row]}, {xs[column + 1], zs[row + 1]}},
                row % 2 || column % 2 ? street : *districts[row / 2][column / 2]);
        }
    }
    const Shape country{.color = Color::Hex(0x6fd13f)};
    lay({{-kFar, -kFar}, {kFar, -kEdge}}, country);
    lay({{-kFar, -kEdge}, {-kEdge, kShore}}, country);
    lay({{kEdge, -kEdge}, {kFar, kShore}}, country);
    shore.Decor(MapBuilder::Slab({{-kFar, kShore}, {kFar, kFar}}, kSeaLevel, sea));

    // The land's block ends at the shore with its top at 0. The sea bed's, with its top at -2.4,
    // starts at z = 170, 20 under the land, so no gap opens between them. Both reach 20 past
    // kEdge.
    shore.Block({0, -4, (kShore - kEdge) / 2 - 10}, {2 * kEdge + 40, 8, kShore + kEdge + 20});
    shore.Block({0, kSeaBed - 4, (kShore + kEdge) / 2}, {2 * kEdge + 40, 8, kEdge - kShore + 40});
}

/// Building blocks as big as houses, just outside the room's own walls.
void AddTownWall(Town& town) {
    constexpr float kWidth = 2 * kEdge / kBlocksInAWall, kDepth = 14;
    for (const float yaw : {90.f, 180.f, 270.f}) {
        const Site side{{}, yaw};
        // The loop runs once more than a wall has blocks: number 22 spans 275 to 300, past the
        // wall's end, and fills a corner.
        for (int i = 0; i <= kBlocksInAWall; ++i) {
            const Vec3 foot{-kEdge + (i + 0.5f) * kWidth, kSeaBed, kEdge + kDepth / 2};
            if (side.Moved(foot).origin.z > kShore + kWidth) continue;
            // i * 5 % 3 goes 0, 2, 1, so the heights go 14, 22, 18 and neighbours in a wall
            // differ. The paint steps by 3 through eight colours, which uses all of them before
            // one returns.
            const float height = 14 + 4.f * static_cast<float>(i * 5 % 3);
            town.Box(side, foot, {kWidth, height, kDepth}, Patterned(Paint(i * 3), Pattern::Studs, 6.25f));
            if (i % 3) continue;
            town.map.Prop(i % 9 ? "pine" : "tree_tall", side.At(foot.x, 0, kEdge + 28.f + i % 2 * 16), i * 40.f, 2.3f);
        }
    }
}

/// A rope of floats marks how far out the sea can be waded.
void AddFloats(Town& town) {
    // The size is the difference of the two ends plus a thickness of 1.4, so a rope must run along
    // one axis; a slanted one would become a wide box.
    const auto rope = [&](Vec3 from, Vec3 to) {
        town.map.Decor({.position = (from + to) / 2.f,
                        .size = glm::abs(to - from) + 1.4f,
                        .color = kRed,
                        .pattern = Pattern::Checker,
                        .patternSize = 4,
                        .patternColor = kWhite,
                        .bevel = 0});
        const int buoys = static_cast<int>(Distance(from, to) / 40);
        // Starting at 1 leaves out the buoy at the rope's start, so a corner gets one from the
        // rope that ends there and not a second. From z = 190 to 277 is 87, which gives 2 buoys,
        // 43.5 apart.
        for (int i = 1; i <= buoys; ++i) town.Drum(Lerp(from, to, 1.f * i / buoys), 4, 6, kOrange, 0);
    };
    const float out = kEdge + 2;
    rope({-out, kSeaLevel, kShore}, {-out, kSeaLevel, out});
    rope({-out, kSeaLevel, out}, {out, kSeaLevel, out});
    rope({out, kSeaLevel, out}, {out, kSeaLevel, kShore});
}

void AddHorizon(Town& town) {
    MapBuilder& horizon = town.map;
    for (int i = 0; i <= 10; ++i) {
        // One wobble moves the two rows against each other: a larger one pushes the hill out and
        // enlarges it, but draws the mountain in and shrinks it.
        const float yaw = 80 + 20.f * i, wobble = Wobble(i * 2);
        horizon.Prop("hill", YawDirection(yaw) * (530 + 40 * wobble), yaw, 2 + 0.7f * wobble);
        horizon.Prop("mountain", YawDirection(yaw) * (900 - 70 * wobble), yaw * 3, 2.8f - 0.9f * wobble);
    }
    for (const Vec3 island : {Vec3(-430, -8, 620), Vec3(330, -10, 760)}) horizon.Prop("hill", island, island.x, 1.6f);
    for (const Vec3 boat : {Vec3(-150, kSeaLevel, 350), Vec3(120, kSeaLevel, 390)}) horizon.Prop("boat", boat, 70, 2);
    town.map.Animated("balloon", {-330, 70, -120}, 0, 1.6f);
    town.map.Animated("balloon", {130, 85, -370}, 0, 1.8f);
}

/// A cloud with a level top.
void AddCloudLedge(MapBuilder& clouds, Vec3 top, float width) {
    constexpr int kPuffs = 6;
    // crown is the top of the ball, so its middle goes half the height lower. The height stops at
    // 30: the candy cloud's middle puff, 99.2 across, would otherwise be 69 high.
    const auto puff = [&](Vec3 crown, float across) {
        const float height = std::min(across * 0.7f, 30.f);
        clouds.Solid({.form = Form::Ball, .position = crown - kUp * (height / 2), .size = {across, height, across}});
    };
    clouds.Solid({.form = Form::Cylinder, .position = top - kUp * 1.5f, .size = {width * 0.8f, 3, width * 0.8f}});
    puff(top - kUp * 0.2f, width * 0.8f);
    for (int i = 0; i < kPuffs; ++i) {
        puff(top + YawDirection(i * 360.f / kPuffs) * (width * 0.42f) + kUp * 1.2f, width * (i % 2 ? 0.45f : 0.55f));
    }
}

/// Above the lid of the town, so that the teleport is the only way there.
void AddCandyCloud(Town& town, MapBuilder& clouds) {
    const Site cloud{{0, 175, 400}};
    const Bounds room{cloud.At(-40, -6, -40), cloud.At(40, 50, 40)};
    // The ledge's top is 1.5 down and its outer puffs rise 1.2 above that, so they stay 0.3 below
    // the top of the checkered floor.
    AddCloudLedge(clouds, cloud.origin - kUp * 1.5f, 124);
    town.Box(cloud, {0, -2, 0}, {82, 2, 82}, Patterned(Pale(kPink), Pattern::Checker, 8, kCream));
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Shifted by 1, each edge runs from -40 to 42 and abuts its neighbours, so no corner is
        // covered twice or left open.
        town.Box(cloud.Moved({}, yaw), {1, 0, 41}, {82, 3, 2}, Patterned(kRed, Pattern::StripesX, 3, kWhite));
        town.map.Stem("lollipop", cloud.Moved({}, yaw).At(37, 0, 37), yaw + 45, 1.5f);
    }
    town.map.Enclose(room);
    town.map.Prop("rainbow", cloud.At(0, -4, -52), 0, 0.8f);
    town.map.SolidProp("gingerbread_house", cloud.At(0, 0, -16));
    town.map.SolidProp("cupcake", cloud.At(24, 0, 4), 0, 1.3f);
    town.map.SolidProp("doughnut", cloud.At(-24, 0, 20), 60, 1.4f);
    town.map.SolidProp("ice_cream", cloud.At(24, 0, -22), 0, 1.2f);
    town.map.SolidProp("gumdrop", cloud.At(22, 0, 26), 0, 1.4f);
    town.Drum(cloud.At(-24, 0, -18), 18, 5, kPink);
    town.Drum(cloud.At(-24, 5, -18), 11, 5, kCream);
    for (const Vec3 place :
         {Vec3(-8, 0, 4), Vec3(0, 0, -33), Vec3(32, 0, -8), Vec3(-32, 0, 14), Vec3(31, 0, 28), Vec3(-24, 10, -18)}) {
        town.Hide(cloud, place);
    }
    town.kit.Teleport({.name = "Candy Cloud", .pad = {-150, 0, -122}, .destination = cloud.At(0, 0, 24), .room = room});
}

}  // namespace

void AddLand(Town& town) {
    MapBuilder ground = MapBuilder::ForGround(town.map.root.AddChild("Ground"), {Vec2(-kFar), Vec2(kFar, kShore)}, 0);
    AddGround(ground, town.map);
    AddTownWall(town);
    AddFloats(town);
    AddHorizon(town);
}

// The clouds get a builder of their own, so that their material is set apart from the town's; the
// floor, the sweets and the hiding places go through town.
void AddSky(Town& town) {
    // They shine a little, or they would be grey from below.
    MapBuilder clouds(Object::Create("Clouds"));
    clouds.scenery.material = {.tint = Color(0.53f, 0.53f, 0.52f), .emission = Color(0.42f, 0.45f, 0.5f)};
    for (const Vec3 top : {Vec3(150, 66, -70), Vec3(-170, 72, 40), Vec3(60, 60, 200), Vec3(-80, 84, -150)}) {
        AddCloudLedge(clouds, top, 22);
        town.Hide(top);
    }
    AddCandyCloud(town, clouds);
}

}  // namespace content::town
