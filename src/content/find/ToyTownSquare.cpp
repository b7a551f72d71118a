// The square with its ring of shops, and the streets around it.
#include "content/find/ToyTownPlan.h"
#include "content/world/Props.h"

namespace content::town {
namespace {

constexpr float kShopRing = 71;  ///< From the middle of the square to the middles of its buildings.
constexpr float kShopHeight = 18;
constexpr float kCornerHeight = 23;  ///< A jump higher than the shops, across an alley.

// One row of the shop table, which AddShop turns into a building, its furniture and its hiding
// places.
struct Shop {
    const char* sign;
    Color color;
    const char* ware;  ///< The prop that it shows inside and, larger, on its roof.
    float wareScale;
    // The ladder goes on the back of the building, which then has a front door only.
    bool ladder;
    bool hidesOnRoof;
};

/// A side of the square, looking in from its middle.
Site SideOfSquare(int side) {
    // Local +z points to the middle and -z away from it, so a positive z is nearer the square.
    // Side 0 lies at (0, 0, -71) and side 2, half a turn on, at (0, 0, 71).
    return Site{{}, 90.f * side}.Moved({0, 0, -kShopRing});
}

// `hand` is -1 or 1 and mirrors the furniture. A shop at +30 along its side has its counter a
// further 10 out, on the half away from the gap between the two shops.
void AddShop(Town& town, const Site& site, const Shop& shop, float hand) {
    const Building building{.wall = Pale(shop.color),
                            .trim = shop.color,
                            .doors = shop.ladder ? Building::Doors::Front : Building::Doors::FrontAndBack,
                            .sign = shop.sign,
                            .awnings = true};
    AddBuilding(town.map, site, building);
    if (shop.ladder) AddRoofLadder(town.map, site, building, 180, 5.3f);

    town.Box(site, {hand * 10, 0, 1}, {9.6f, 3.4f, 3}, Patterned(shop.color, Pattern::StripesX, 1.6f, kWhite));
    // The counter is 3.4 high, so the present stands on top of it.
    town.details.SolidProp("present", site.At(hand * 12, 3.4f, 1), site.yaw + 20, 0.6f);
    town.details.SolidProp(shop.ware, site.At(hand * -10, 0.1f, -6), site.yaw + hand * 30, shop.wareScale * 0.7f);
    town.details.SolidProp("crate", site.At(hand * -12, 0.1f, 8), site.yaw);
    // Behind the counter, which covers z -0.5 to 2.5, for someone coming in by the front door.
    town.Hide(site, {hand * 10, 0.1f, -6});
    town.Rug(site, {8, 18}, shop.color);

    town.map.SolidProp(shop.ware, site.At(0, kShopHeight, 5), site.yaw, shop.wareScale);
    // Further back than the big ware at z 5, which stands between this spot and the square.
    if (shop.hidesOnRoof) town.Hide(site, {0, kShopHeight, -6.5f});
}

void AddBank(Town& town, const Site& site) {
    const Building bank{.wall = kStone,
                        .trim = Color::Hex(0xf5b81e),
                        .doors = Building::Doors::Front,
                        .doorway = {10, 10},
                        .sign = "BANK",
                        .windows = false};
    AddBuilding(town.map, site, bank);
    // The bank is built with a front door only, without windows or a roof ladder, so this door
    // guards the chests and the three spots inside. The keypad is at x -11, clear of the doorway,
    // which is 10 wide.
    town.kit.Keypad({.keypad = site.At(-11, 0, 14.5f), .yaw = site.yaw, .door = site.At(0, 0, 12.4f)});
    town.kit.ClueSign(site.At(11.5f, 0, 15), site.yaw, "Lost the code!\nTry the maze\nand lighthouse");
    // Seen through, and looked through from beyond, while it hides a player on the roof.
    town.map.scenery.AddModel("props/coin", {.position = site.At(0, kShopHeight + 5, 8),
                                             .rotation = {0, site.yaw, 0},
                                             .scale = Vec3(5),
                                             .seenThrough = true});
    // The block carries the tag and the model carries the look. They share one position and yaw,
    // so move them together.
    town.map.Block(site.At(0, kShopHeight + 5, 8), {8, 10, 2}, {0, site.yaw, 0}).tag = game::tags::kSeenThrough;
    for (const float x : {-11.f, 0.f, 11.f}) town.details.SolidProp("chest", site.At(x, 0.1f, -10), site.yaw);
    town.Hide(site, {0, kShopHeight, -2});
    // Out of reach from the street.
    for (const Vec3 place : {Vec3(-8, 0.1f, -4.5f), Vec3(8, 0.1f, -4.5f), Vec3(0, 0.1f, 5)}) town.Hide(site, place);
}

void AddShops(Town& town) {
    // The index picks the place, so the order matters. Ladders belong to the even indices, which
    // gives each side one; another order could leave a footbridge between two roofs without a
    // ladder.
    const Shop shops[] = {
        {"TOYS", kRed, "teddy", 1.2f, true, true},         {"SWEETS", kPink, "lollipop", 1.1f, false, true},
        {"POST", kBlue, "mailbox", 2.2f, true, true},      {"ICE CREAM", kTeal, "ice_cream", 0.9f, false, true},
        {"GIFTS", kPurple, "present", 2, true, false},     {"BAKERY", kOrange, "cupcake", 1.1f, false, true},
        {"SCHOOL", kGreen, "toy_blocks", 1.2f, true, true}};
    for (int i = 0; i < 7; ++i) {
        const float hand = i % 2 ? 1 : -1;
        // Index 0 gives side 0 at -30, 1 and 2 give side 1 at +30 and -30, and so on up to 6, side
        // 3 at -30. That leaves side 0 at +30, which the bank takes.
        AddShop(town, SideOfSquare((i + 1) / 2).Moved({hand * 30, 0, 0}), shops[i], hand);
    }
    AddBank(town, SideOfSquare(0).Moved({30, 0, 0}));

    // Footbridges join the roofs, except where one would hide the castle.
    for (int side = 1; side < 4; ++side) {
        const Site bridge = SideOfSquare(side).Moved({0, kShopHeight, -8});
        // The deck starts 0.6 below the roofs and is 1.6 thick, so its top is at 18 - 0.6 + 1.6 =
        // 19, one above them.
        town.Box(bridge, {0, -0.6f, 0}, {27.4f, 1.6f, 8}, Patterned(kWood, Pattern::Planks, 3));
    }
    // On the deck, hence the +1. GIFTS, the one shop without a spot on its roof, is at an end of
    // this bridge.
    town.Hide(SideOfSquare(2), {0, kShopHeight + 1, -9});
}

void AddCornerHouses(Town& town) {
    for (int side = 0; side < 4; ++side) {
        // A side is already 71 out, and 71 more along it reaches a corner of the ring.
        const Site site = SideOfSquare(side).Moved({kShopRing, 0, 0}, 180);
        const Color color = Paint(side * 2 + 2);
        AddBuilding(town.map, site, {.size = {26, kCornerHeight, 26}, .wall = Pale(color), .trim = color});
        if (side == 0) {
            town.map.SolidProp("clock_tower", site.At(0, kCornerHeight, 0), 0, 1);
            AddPlatform(town.map, site.At(9, kCornerHeight + 24, 0), {9, 10}, kTeal);
            // On the platform beside the clock tower, at 23 + 24 = 47. The platform's height and
            // this one must change together.
            town.Hide(site, {10, kCornerHeight + 24, 0});
        } else {
            town.Canopy(site.At(0, kCornerHeight, 0), 16, color);
            town.Hide(site, {0, kCornerHeight, 0});
        }
        // Clutter at the mouth of an alley.
        const Site alley = SideOfSquare(side).Moved({-52, 0, 0});
        town.details.SolidProp(side % 2 ? "barrel" : "crate", alley.At(-3, 0, 10), 10, 1.3f);
        if (side != 2) town.Hide(alley, {-3, 0, 2});
    }
}

void AddMiddle(Town& town) {
    FindKit& kit = town.kit;
    kit.Conveyor({38, 0, -4}, {-38, 0, -4});
    // Seen from the start, the two nameplates fall between the shops' signs and the conveyor's.
    kit.Teacher({17, 0, 22}, -30);
    kit.Worker({-17, 0, 22}, 30);
    kit.GachaBox({-44, 0, 27}, 70);
    kit.SkinStatue({-34, 0, 42}, 110);
    kit.Exhibit({34, 0, 40}, -110);
    AddDecorativeCharacter({16, 0, -24}, -20);

    town.Drum({-5, 0, 24}, 9, 0.6f, kPink);
    town.Hide(Site{{-5, 0.6f, 24}, 15}, {});
    town.map.SolidProp("fountain", {0, 0, -32}, 0, 1.5f);
    // Behind the fountain for someone in the middle of the square.
    town.Hide({-3, 0, -49});
    // The bricks run from z 1 to 85, so they leave the square through the gap in side 2 and pass
    // under its footbridge at z 79.
    town.Patch({}, {0, 0, 43}, {14, 84}, Patterned(Color::Hex(0xffb08a), Pattern::Bricks, 3.5f));

    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-1.f, 1.f}) {
            const Vec3 bed{x * 47, 0, z * 46};
            town.Drum(bed, 9, 1, kGreen);
            // The yaw comes out as 70, 30, -30 or -70, so no two of the four trees are turned
            // alike.
            town.map.Stem("tree_blossom", bed, x * 50 + z * 20, 0.9f);
        }
        town.details.Stem("lamp", {x * 54, 0, 17});
        town.details.Stem("lamp", {x * 54, 0, -17});
        town.details.SolidProp("bench", {x * 20, 0, 52}, 180, 1.2f);
        town.Box({}, {x * 30, 0, 9}, {10, 1.2f, 4}, kWood);
        for (const float along : {-2.4f, 2.4f}) town.details.Prop("flowers", {x * 30 + along, 1.2f, 9}, along * 30);
    }
    town.map.Prop("bunting", {0, 0, -60}, 0, 1.3f);
    town.map.SolidProp("stall_red", {-34, 0, -34}, 30, 1.2f);
}

void AddRoadMarkings(Town& town) {
    constexpr float kMiddle = (kInnerKerb + kOuterKerb) / 2;
    const Shape dashes = Patterned(kCream, Pattern::StripesX, 7, Color::Hex(0x7d87ad));
    const Shape dashesAlong = Patterned(kCream, Pattern::StripesZ, 7, Color::Hex(0x7d87ad));
    for (const float across : {-kMiddle, kMiddle}) {
        town.Patch({}, {0, 0, across}, {2 * kEdge, 0.9f}, dashes);
        // Centre and length together make the line run from -kEdge to kShore, because these two
        // roads go on to the shore at one end.
        town.Patch({}, {across, 0, (kShore - kEdge) / 2}, {0.9f, kShore + kEdge}, dashesAlong);
        for (int stripe = -2; stripe <= 2; ++stripe) {
            // Five bars, 3.8 apart and 2 wide, reach from -7.6 to 7.6 about the middle of the
            // road. The lift of 0.05 keeps them out of the plane of the dashes, where the two
            // would flicker.
            town.Patch({}, {0, 0.05f, across + stripe * 3.8f}, {12, 2}, {});
            town.Patch({}, {across + stripe * 3.8f, 0.05f, 0}, {2, 12}, {});
        }
    }
}

void AddLorry(Town& town, const Site& site) {
    town.map.Together([&] {
        town.Box(site, {0, 1.6f, 0}, {9, 1.4f, 22}, kSlate);
        town.Box(site, {0, 3, 7.5f}, {9, 6.5f, 7}, {.color = kOrange, .bevel = 0.6f});
        town.Box(site, {0, 6, 8.6f}, {7.6f, 2.6f, 5}, {.color = Pale(kBlue), .glow = true});
        town.Tub(site, {0, 3, -3.6f}, {9.4f, 2.6f, 15}, kYellow);
        town.Wheels(site, 10, 14);
    });
    // Inside the tub, whose floor rests on the chassis at 1.6 + 1.4 = 3.
    town.Hide(site, {0, 3, -4});
}

void AddOpenTopBus(Town& town, const Site& site) {
    town.map.Together([&] {
        town.Wheels(site, 12, 16);
        town.Box(site, {0, 1.6f, 0}, {11, 10, 28}, {.color = kRed, .bevel = 0.6f});
        Shape windows = Patterned(Pale(kBlue), Pattern::StripesX, 3, kBlue);
        windows.glow = true;
        // Slightly wider than the body, so the panes show 0.15 proud of each flank. Lengthwise
        // they cover -13 to 14.2, which shows at the front and stays inside the body at the back.
        town.Box(site, {0, 6, 0.6f}, {11.3f, 3.4f, 27.2f}, windows);
        town.Tub(site, {0, 11.6f, 0}, {10.4f, 1.2f, 27.4f}, kYellow);
    });
    // The body ends at 1.6 + 10 = 11.6 and the rail adds 1.2, so 12.8 brings a climber level with
    // the top of the rail. At z -14.5 the ladder is just clear of the body, which ends at -14.
    town.map.Ladder(site.At(0, 0, -14.5f), 12.8f, site.yaw, kYellow);
    town.Hide(site, {0, 11.6f, 8});
}

/// Each street has something at its far ends, to make the walk worth while.
void AddDeadEnds(Town& town) {
    AddLorry(town, {{100, 0, -235}, 0});
    AddOpenTopBus(town, {{-95, 0, -240}, 0});

    // The two barriers cover z 85 to 93 and 97 to 105, which leaves a gap of 4. The rock beyond it
    // blocks the view through to the hiding place.
    for (const float z : {89.f, 101.f}) {
        town.LowWall({}, {-250, 0, z}, {1.2f, 5, 8}, Patterned(kOrange, Pattern::StripesX, 2, kWhite));
        town.Drum({-243, 0, z}, 2.6f, 3.6f, kOrange, 0);
    }
    town.details.SolidProp("rock", {-258, 0, 96}, 70, 1.7f);
    town.Hide({-268, 0, 95});

    town.details.SolidProp("toy_blocks", {254, 0, 95}, -90, 2);
    town.Hide({266, 0, 95});
    for (const float z : {-101.f, -92.f}) town.details.SolidProp("hay", {255, 0, z}, 90, 1.8f);
    town.Hide({266, 0, -96});
    town.Tub({}, {-258, 0, -95}, {20, 5, 14}, kYellow);
    town.details.SolidProp("present", {-263, 0, -95}, 20, 1.8f);
    // The tub covers x -268 to -248, so this spot and the present are both inside it.
    town.Hide({-253, 0, -95});
}

}  // namespace

void AddSquare(Town& town) {
    AddMiddle(town);
    AddShops(town);
    AddCornerHouses(town);
}

void AddStreets(Town& town) {
    AddRoadMarkings(town);
    const char* cars[] = {"car", "car_blue", "car_yellow"};
    for (int side = 0; side < 4; ++side) {
        const Site street{{}, 90.f * side};
        // The second car is one further on in the list, so the two cars of a street always differ.
        town.details.SolidProp(cars[side % 3], street.At(48, 0, -100), street.yaw + 90, 1.3f);
        town.details.SolidProp(cars[(side + 1) % 3], street.At(-90, 0, -150), street.yaw, 1.3f);
        for (const float x : {-24.f, 24.f}) town.details.Stem("lamp", street.At(x, 0, -106.5f));
        town.details.SolidProp("hydrant", street.At(-50, 0, -106.5f));
    }
    AddDeadEnds(town);
    // The three points lie on one line, along the road at x 95.
    town.kit.Bot({{95, 0, -95}, {95, 0, 0}, {95, 0, 95}});
}

}  // namespace content::town
