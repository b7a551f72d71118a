// A lane of six homes, each with something of its own in the back garden.
#include "content/find/ToyTownPlan.h"

namespace content::town {
namespace {

// A plot's site is the middle of its house. The lane is at +z, and the garden reaches back to z = -52.
constexpr float kPlotWidth = 54;
constexpr float kHouseScale = 1.4f;

// Fills only the house part of the plot and a strip just behind it, since AddGardens lets a second
// function furnish the garden. The pad's number, 17 + 3 = 20, and the roof's hiding place are
// worked out from the cottage, so they follow a change of its size.
void AddCottage(Town& town, const Site& plot, Color color) {
    const Building cottage{.size = {30, 17, 24},
                           .wall = Pale(color),
                           .trim = color,
                           .pattern = Pattern::Planks,
                           .roof = Building::Roof::Hipped,
                           .doors = Building::Doors::FrontAndBack};
    AddBuilding(town.map, plot, cottage);
    // The bed is 2 high, so the pillow and the hiding place both start at y = 2; change the three
    // together.
    town.Box(plot, {-9.5f, 0, -4}, {7, 2, 12}, Patterned(color, Pattern::Checker, 2, kWhite));
    town.Box(plot, {-9.5f, 2, -8.5f}, {5, 0.9f, 2.4f}, kWhite);
    town.Hide(plot, {-9.5f, 2, -3});
    town.details.SolidProp("teddy", plot.At(10, 0.1f, -7), plot.yaw - 40, 0.6f);
    town.details.SolidProp("bench", plot.At(11.5f, 0.1f, 5), plot.yaw - 90);
    town.Pad(plot.At(21, 0, -18), cottage.size.y + 3);
    town.Hide(plot, {0, cottage.Top(), 0});
}

void AddPoolGarden(Town& town, const Site& plot) {
    town.map.SolidProp("house_pink", plot.origin, plot.yaw, kHouseScale);
    town.Tub(plot, {0, 0, -34}, {32, 3, 20}, kCream);
    town.Box(plot, {0, 0, -34}, {30, 0.8f, 18}, Patterned(kWater, Pattern::Tiles, 3, Pale(kWater)));
    town.details.SolidProp("duck", plot.At(8, 0.8f, -33), plot.yaw - 60, 0.7f);
    town.Hide(plot, {-3, 0.8f, -34});
    town.Box(plot, {-19, 0, -34}, {3, 13, 5}, kBlue);
    // The board's top is at 13 + 0.8 = 13.8, which the ladder and the hiding place repeat. It
    // spans x from -20.5 to -7.5, so its free end juts out over the pool, whose edge is at x =
    // -16.
    town.Box(plot, {-14, 13, -34}, {13, 0.8f, 5}, kYellow);
    town.map.Ladder(plot.At(-21, 0, -34), 13.8f, plot.yaw + 90, kWhite);
    town.Hide(plot, {-10, 13.8f, -34});
    town.details.Stem("umbrella", plot.At(19, 0, -18), 0, 1.2f);
    town.Hide(plot, {-4, 0, -16});
}

void AddTreeHouseGarden(Town& town, const Site& plot) {
    town.map.SolidProp("house", plot.origin, plot.yaw, kHouseScale);
    const Site tree = plot.Moved({0, 0, -37});
    town.Drum(tree.origin, 5, 30, kWood.Shaded(0.75f), 0.7f);
    for (const Vec3 crown : {Vec3(0, 37, 0), Vec3(9, 33, 3), Vec3(-9, 34, -3)}) {
        town.map.Solid(tree.Place({.form = Form::Ball,
                                   .position = crown,
                                   .size = {22, 14, 22},
                                   .color = kGreen.Shaded(crown.y / 35),
                                   .flat = true}));
    }
    town.Box(tree, {0, 13, 0}, {22, 1, 18}, Patterned(kWood, Pattern::Planks, 3));
    town.Box(tree, {0, 14, 8.5f}, {22, 3, 1}, kRed);
    town.map.Ladder(tree.At(11.5f, 0, 0), 14, plot.yaw - 90, kYellow);
    town.Hide(tree, {-7, 14, -2});
    town.Hide(tree, {0, 0, -8});
    town.details.Prop("bush", plot.At(19, 0, 6), 0, 1.6f);
    town.Hide(plot, {20, 0, -2});
}

void AddVegetableGarden(Town& town, const Site& plot) {
    town.Patch(plot, {8, 0, -38}, {28, 20}, Patterned(Color::Hex(0xa8703f), Pattern::StripesZ, 3));
    for (int i = 0; i < 6; ++i) {
        // Three columns at x = -1, 8 and 17, in two rows. Number 4 falls on x = 8, z = -43, and
        // the gap it leaves in the back row is the hiding place.
        const Vec3 place = plot.At(-1 + 9.f * (i % 3), 0, i < 3 ? -33 : -43);
        if (i == 4) {
            town.Hide(place);
            continue;
        }
        // Positions are middles here: the ball, 4.6 high around y = 2, sinks 0.3 into the soil,
        // and the stalk, from 3.9 to 5.3, starts inside the ball, whose top is at 4.3.
        town.details.Solid(
            {.form = Form::Ball, .position = place + kUp * 2.f, .size = {6, 4.6f, 6}, .color = kOrange, .flat = true});
        town.details.Decor({.position = place + kUp * 4.6f, .size = {0.7f, 1.4f, 0.7f}, .color = kGreen, .bevel = 0});
    }
    town.Canopy(plot.At(-17, 0, -40), 13, kTeal);
    town.details.SolidProp("barrel", plot.At(-17, 0, -31), 0, 1.2f);
    town.Hide(plot, {-17, 0, -40});
}

void AddPlayGarden(Town& town, const Site& plot) {
    const Site slide = plot.Moved({-12, 0, -40});
    // The tower and its slide hide a player who plays around them from a camera over them.
    town.LowWall(slide, {}, {10, 9, 10}, Patterned(kYellow, Pattern::Studs, 3.3f));
    town.Canopy(slide.At(0, 9, 0), 13, kRed);
    // Turned a quarter, the wedge's 18 of length lie along x, from 5 at the tower's face to 23,
    // and its height of 9 matches the tower's.
    town.map.Solid(slide.Place({.form = Form::Wedge,
                                .position = {14, 4.5f, 0},
                                .size = {7, 9, 18},
                                .color = kBlue,
                                .rotation = {0, 90, 0}}),
                   true);
    town.Hide(slide, {0, 9, 0});
    town.details.SolidProp("toy_blocks", plot.At(-20, 0, -14), plot.yaw, 1.1f);
    town.Hide(plot, {-20, 0, -22});
}

void AddKennelGarden(Town& town, const Site& plot) {
    town.map.SolidProp("house_tall", plot.At(-6, 0, 0), plot.yaw, kHouseScale);
    town.map.SolidProp("car_blue", plot.At(15, 0, 4), plot.yaw, 1.2f);
    town.Hide(plot, {15, 0, -8});

    const Site kennel = plot.Moved({-12, 0, -38}, 90);
    // The side walls take x from 5 to 6 either way, and the back wall, 10 wide, fits between them.
    // No wall closes the +z end, so the hiding place in the middle can be entered there.
    for (const float x : {-5.5f, 5.5f}) town.LowWall(kennel, {x, 0, 0}, {1, 9, 12}, {.color = kRed});
    town.LowWall(kennel, {0, 0, -5.5f}, {10, 9, 1}, {.color = kRed});
    town.LowWall(kennel, {0, 9, 0}, {15, 4, 15}, {.color = kSlate, .taper = 0.3f});
    town.Hide(kennel, {});
    town.map.Stem("tree_apple", plot.At(15, 0, -36), 0, 1.2f);
    town.Hide(plot, {19, 0, -45});
}

void AddCampGarden(Town& town, const Site& plot) {
    town.map.SolidProp("house_yellow", plot.origin, plot.yaw, kHouseScale);
    town.Pad(plot.At(0, 0, -20), 22);
    // The ridge is 16.55 * 1.4 = 23.17 up, so this spot must be scaled by the same factor as the
    // house it lies on.
    town.Hide(plot, {-6, kHouseRidge * kHouseScale, 0});
    town.map.SolidProp("tent", plot.At(-14, 0, -35), plot.yaw + 20, 1.3f);
    town.details.Prop("campfire", plot.At(4, 0, -36));
    town.Hide(plot, {-19, 0, -47});
    town.details.SolidProp("log", plot.At(13, 0, -36), 90, 1.2f);
    town.map.Stem("pine", plot.At(18, 0, -44), 0, 1.2f);
}

}  // namespace

void AddGardens(Town& town) {
    town.Gateway({{-109, 0, 0}, 90}, "GARDENS", kTeal);
    town.Patch({}, {-190, 0, 0}, {170, 14}, Patterned(kSand, Pattern::Bricks, 4));
    Site plots[6];
    for (int i = 0; i < 6; ++i) {
        // i / 2 picks the column, at x = -138, -192 or -246, and i % 2 the side of the lane. Moved
        // works in the turned frame, so the one offset of -30 puts even plots at z = -30 and odd
        // ones at z = 30, with both rows facing the lane.
        const Site plot = plots[i] = Site{{-138 - kPlotWidth * (i / 2), 0, 0}, i % 2 ? 180.f : 0.f}.Moved({0, 0, -30});
        const float half = kPlotWidth / 2;
        town.Hedge(plot, {0, 0, -53.5f}, {kPlotWidth, 5, 2.5f});
        // Local x is mirrored in the odd plots, so the sign is switched too, and the hedge lies on
        // the map's -x side in both rows. Neighbours then share one hedge instead of getting two
        // in the same place.
        town.Hedge(plot, {i % 2 ? half : -half, 0, -20}, {2.5f, 5, 64});
        town.Fence("fence_picket", {plot.At(-half + 1, 0, 20), plot.At(-6, 0, 20)});
        town.Patch(plot, {0, 0, 16}, {7, 14}, Patterned(kStone, Pattern::Tiles, 3.5f));
        town.details.SolidProp("mailbox", plot.At(6, 0, 20), plot.yaw);
        town.details.Prop("flowers", plot.At(-11, 0, 16), i * 50.f, 1.2f);
    }
    AddPoolGarden(town, plots[0]);
    AddCottage(town, plots[1], kOrange);
    AddPlayGarden(town, plots[1]);
    AddCottage(town, plots[2], kTeal);
    AddVegetableGarden(town, plots[2]);
    AddTreeHouseGarden(town, plots[3]);
    AddKennelGarden(town, plots[4]);
    AddCampGarden(town, plots[5]);

    town.map.SolidProp("teddy", {-259, 0, 0}, 90, 1.6f);
    town.Hide({-270, 0, 0});
}

}  // namespace content::town
