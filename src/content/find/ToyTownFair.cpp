// The fairground.
#include "content/find/ToyTownPlan.h"
#include "content/world/Props.h"

namespace content::town {
namespace {

// Builds the rides and stalls of the fairground, with ways to climb them and brainrots at the top,
// inside and behind. AddFairground places each ride by a Site or a foot, and the ride works out
// its parts from that and from its own constants. Shapes that hide the player as one thing are
// added inside a single Together call, so that they are seen through together. Pads are given the
// rise to a certain landing, so a ride's height and its pad must change together.
void AddBigWheel(Town& town, const Site& site) {
    constexpr float kRadius = 32, kHub = 41, kDrop = 9;
    constexpr int kCars = 8;
    // The wheel hides a player who rides a car from a camera that has risen, and the legs lean over one who stands
    // against them, whom the camera looks at through them from beyond.
    town.map.Together([&] {
        for (const float side : {-1.f, 1.f}) {
            town.map.Solid(site.Place({.form = Form::Ring,
                                       .position = {0, kHub, side * 6},
                                       .size = {2 * kRadius + 2, 2, 2 * kRadius + 2},
                                       .color = kPink,
                                       .rotation = {90, 0, 0},
                                       .sides = 16}));
            for (int i = 0; i < kCars / 2; ++i) {
                town.map.Solid(site.Place({.position = {0, kHub, side * 6},
                                           .size = {2 * kRadius, 0.8f, 0.8f},
                                           .rotation = {0, 0, 360.f * i / kCars},
                                           .bevel = 0}));
            }
            for (const float lean : {-1.f, 1.f}) {
                town.map
                    .Solid(site.Place({.position = {lean * 8.3f, kHub / 2 - 0.5f, side * 8.5f},
                                       .size = {2.4f, 45.5f, 2},
                                       .color = kBlue,
                                       .rotation = {0, 0, lean * 22},
                                       .bevel = 0}))
                    .tag = game::tags::kSeenThrough;
            }
        }
        town.map.Solid(site.Place({.form = Form::Cylinder,
                                   .position = {0, kHub, 0},
                                   .size = {7, 21, 7},
                                   .color = kYellow,
                                   .rotation = {90, 0, 0}}));
    });
    for (int i = 0; i < kCars; ++i) {
        const float angle = Radians(360.f * i / kCars);
        const Vec3 car{std::sin(angle) * kRadius, kHub - kDrop - std::cos(angle) * kRadius, 0};
        town.Box(site, car, {8, 1, 9}, {.color = Paint(i), .taper = 1.15f});
        for (const float z : {-4.6f, 4.6f}) {
            town.Box(site, car + Vec3(0, 1, z), {9.2f, 2.6f, 1}, Paint(i));
            town.Box(site, car + Vec3(0, 3.6f, z), {0.6f, kDrop - 3.6f, 0.6f}, kWhite);
        }
        // One is a jump from the crate, one a bounce from the pad, and the highest a flight.
        if (i == 7 || i == 2 || i == 4) town.Hide(site, car + kUp);
    }
    town.map.SolidProp("crate", site.At(-34, 0, 0), site.yaw, 1.4f);
    town.Pad(site.At(43, 0, 0), kHub - kDrop + 1);
}

void AddBigTop(Town& town, const Site& site) {
    // The wall radius and height, from which the panels, the roof tiers, the pad and the top
    // hiding place are measured.
    constexpr float kRadius = 27, kWall = 17;
    constexpr int kPanels = 16;
    // Its walls are seen through together, as a building's are, and the camera may look through them from inside at
    // a player backed onto them.
    town.map.Together([&] {
        // Panels 0 and 8 are left out, which opens a doorway at the front and another at the back.
        // The others stand about 10.7 apart and are 11 wide, so they overlap slightly and leave no
        // slits.
        for (int i = 1; i < kPanels; ++i) {
            if (i == kPanels / 2) continue;
            const Shape panel = FindMapBuilder::BoxShape(site.Moved({}, 360.f * i / kPanels), {0, 0, kRadius},
                                                         {11, kWall, 1}, {.color = i % 2 ? kRed : kCream});
            town.map.Solid(panel).tag = game::tags::kSeenThrough;
        }
    });
    // Its roof hides a player who climbs it from a camera that has risen.
    town.map.Together([&] {
        // Each tier's foot is as wide as the top of the one below: 61 * 0.7 = 42.7, and 42.7 *
        // 0.58 is about 24.8. Change a width or a taper and the next tier needs the same change,
        // or a step appears in the slope.
        town.Drum(site.At(0, kWall, 0), 61, 6, kRed, 0.7f);
        town.Drum(site.At(0, kWall + 6, 0), 42.7f, 6, kCream, 0.58f);
        town.Drum(site.At(0, kWall + 12, 0), 24.8f, 6, kRed, 0.36f);
    });
    town.Hide(site, {0, kWall + 18, 0});
    // Outside the eaves, at about 36.8 from the middle against the roof's 30.5, so that nothing is
    // overhead. The throw reaches 3 above the foot of the roof.
    town.Pad(site.At(26, 0, 26), kWall + 3);
    AddSignboard(town.map, site.Moved({0, 16, 31}), "CIRCUS", 18, kPurple);

    town.Patch(site, {}, {34, 34}, {.form = Form::Cylinder, .color = kYellow, .sides = 12});
    town.Drum(site.origin, 10, 4, kBlue, 0.8f);
    town.Hide(site, {0, 4, 0});
    for (const float x : {-1.f, 1.f}) town.details.SolidProp("bench", site.At(x * 19, 0, 6), site.yaw - x * 105, 1.4f);
    town.details.SolidProp("teddy", site.At(-12, 0, -11), site.yaw + 40, 0.9f);
    town.Hide(site, {-17, 0, -16});
}

void AddHelterSkelter(Town& town, Vec3 foot) {
    constexpr int kSteps = 33, kBands = 5;
    // 33 steps of 1.1 give 36.3, so the tower is always as high as its stairs.
    constexpr float kRise = 1.1f, kTop = kSteps * kRise;
    // The tower and its steps hide a player who climbs them, or stands below them, from a camera that has risen.
    town.map.Together([&] {
        for (int i = 0; i < kBands; ++i)
            town.Drum(foot + kUp * (kTop * i / kBands), 15, kTop / kBands, i % 2 ? kCream : kPurple);
        for (int i = 0; i < kSteps; ++i) {
            // Each step is twice as high as the rise and starts one rise lower, so it overlaps its
            // neighbour and leaves no gap. Its top is at 1.1 * (i + 1), which for the last is
            // 36.3, level with the tower. It reaches from 6.5 to 16.5 out, the first 1 of it sunk
            // in the tower's wall. A full turn takes 24 steps, so the stairs pass over themselves
            // with about 24 of headroom.
            town.Box({foot, 90 + 15.f * i}, {0, kRise * (i - 1), 11.5f}, {4.8f, 2 * kRise, 10},
                     i / 3 % 2 ? kYellow : kOrange);
        }
    });
    town.Canopy(foot + kUp * kTop, 15, kRed);
    town.Hide(foot + kUp * kTop);
    town.Hide(foot + Vec3(-12, 0, 0));
}

void AddCarousel(Town& town, Vec3 foot) {
    town.Drum(foot, 36, 1, kTeal);
    town.Drum(foot, 8, 15, kYellow);
    // The roof rests on the middle column, 15 high. The horses' poles start on the platform, 1 up,
    // and are 14 long, so they end at the same height.
    town.Drum(foot + kUp * 15.f, 38, 2.5f, kPink);
    town.Drum(foot + kUp * 17.5f, 36, 8, kCream, 0.22f);
    for (int i = 0; i < 6; ++i) {
        // Moved 12 out from the middle and then turned by 90, so that each horse looks along the
        // circle and not outwards.
        const Site place = Site{foot + kUp, 60.f * i + 45}.Moved({0, 0, 12}, 90);
        // One horse's place is left to a brainrot, without a pole.
        if (i == 3) {
            town.Hide(place, {});
            continue;
        }
        town.details.SolidProp("horse", place.origin, place.yaw, 1.05f);
        town.Box(place, {}, {0.5f, 14, 0.5f}, kYellow);
    }
    town.Hide(foot + kUp * 25.5f);
}

/// Each landing has a pad that throws the player to the next.
void AddBounceTowers(Town& town) {
    constexpr float kRise = 13;
    town.Pad({-116, 0, -204}, kRise);
    const Vec2 towers[] = {{-118, -222}, {-118, -246}, {-142, -258}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot{towers[i].x, 0, towers[i].y};
        // Tops at 13, 26 and 39. Each is one kRise above the last, which is what every pad here
        // throws, so the towers can be climbed in order.
        const float height = kRise * (i + 1);
        town.Box({foot}, {}, {20, height, 20}, Patterned(Paint(i + 2), Pattern::Studs, 5));
        // The pad sits towards the next tower: straight back on the first, and back and to the
        // side on the second. The third has none, being the last.
        if (i < 2) town.Pad(foot + Vec3(i ? -5 : 0, height, -5), kRise);
        // On the second tower the brainrot takes the corner opposite the pad, and on the third the
        // middle.
        if (i > 0) town.Hide(foot + Vec3(i == 1 ? 5 : 0, height, i == 1 ? 5 : 0));
    }
    town.Hide({-118, 0, -266});
}

void AddStalls(Town& town) {
    const char* stalls[] = {"stall", "stall_red"};
    for (int i = 0; i < 3; ++i) {
        const Site stall{{-172 - 20.f * i, 0, -120}, 180};
        town.map.SolidProp(stalls[i % 2], stall.origin, stall.yaw, 1.4f);
        // The stall is turned by 180, so -9 along its own z puts this behind it, at z = -111.
        if (i == 1) town.Hide(stall, {0, 0, -9});
    }
    town.map.SolidProp("ice_cream", {-113, 0, -176}, 0, 1.4f);
    town.map.SolidProp("stall_red", {-121, 0, -160}, -90, 1.4f);
    town.Hide({-111, 0, -162});
    town.map.SolidProp("rocket", {-258, 0, -258}, 45, 1.7f);
    town.Hide({-268, 0, -268});
    town.map.SolidProp("present", {-200, 0, -262}, 20, 2.4f);
    town.map.SolidProp("present", {-189, 0, -267}, -15, 1.6f);
    town.Hide({-209, 0, -269});
    town.map.Prop("bunting", {-138, 0, -138}, 45, 1.5f);
}

}  // namespace

void AddFairground(Town& town) {
    town.Gateway({{-118, 0, -118}, 45}, "FUN FAIR", kPink);
    // With a yaw of 45, the wheel's crate, pad and cars all have to be placed through its Site;
    // plain world offsets would miss them.
    AddBigWheel(town, {{-224, 0, -224}, 45});
    AddBigTop(town, {{-168, 0, -214}, 0});
    AddHelterSkelter(town, {-250, 0, -132});
    AddCarousel(town, {-204, 0, -160});
    town.Pad({-230, 0, -166}, 20);
    AddBounceTowers(town);
    AddStalls(town);
    town.kit.GachaBox({-162, 0, -160}, 45);
    AddDecorativeCharacter({-140, 0, -168}, 30);
    town.kit.Bot({{-150, 0, -148}, {-176, 0, -138}, {-180, 0, -176}, {-136, 0, -180}});
}

}  // namespace content::town
