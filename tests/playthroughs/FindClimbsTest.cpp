/*
 * Proves that the high places of the three find maps can be reached with the controls a player
 * has. Routes are tables of legs, and Take drives the player along one leg by steering at its end
 * point on each frame. One test walks the routes, another climbs the ladders that it finds on the
 * map, and a third flies the jetpack to perches. The steering turns world x and z straight into
 * stick x and y, so it holds only while the camera faces +z, which StandOff sets up at the start
 * of a route or flight.
 */
#include "engine/physics/Collider.h"
#include "support/FindTest.h"

namespace test {
namespace {

using namespace game;

enum Gait { kRun, kJump, kBounce };  ///< A bounce is over the pad that the last leg ended on.

// The end point is where the player's feet should be, and the next leg sets off from there. A
// bounce therefore has to follow a leg that ends on a pad.
struct Leg {
    Gait gait;
    Vec3 to;
};

// The name serves only to tell in a failure message which climb broke off.
struct Route {
    const char* name;
    Vec3 start;
    std::vector<Leg> legs;
};

// Follows the slide's winding way up at a radius of 12. Successive points turn by 30 degrees and
// rise by 2.2: step 0 is at yaw 90 and height 1.1, step 2 at yaw 120 and height 3.3. Step 32
// reaches 1.1 * 33 = 36.3, the height of the last leg, which goes level to the middle.
std::vector<Leg> HelterSkelter() {
    const Vec3 foot{-250, 0, -132};
    std::vector<Leg> legs;
    for (int step = 0; step < 33; step += 2) {
        legs.push_back({kRun, foot + YawDirection(90 + 15.f * step) * 12.f + kUp * 1.1f * (step + 1.f)});
    }
    legs.push_back({kRun, foot + kUp * 36.3f});
    return legs;
}

// A pad is entered by a run that ends about 1 above the ground, and the bounce after it aims much
// higher, as from 1 to 22 on the hillside pad. A run may also lead down: the one for the crane's
// load starts at 42 and has to end at 25.
std::vector<Route> ToyTownRoutes() {
    return {
        {"rooftops", {-40, 18, -78}, {{kRun, {-45, 19, -78}}, {kJump, {-61, 23, -78}}}},
        {"castle tower",
         {0, 0, -102},
         {{kRun, {0, 22, -146}},
          {kRun, {0, 22, -177}},
          {kRun, {-29, 22, -179}},
          {kRun, {-29, 37, -210}},
          {kRun, {-37, 37, -212}},
          {kRun, {-37, 37, -228}},
          {kJump, {-38, 42, -240}}}},
        {"hillside pad", {-88, 0, -200}, {{kRun, {-82, 1, -200}}, {kBounce, {-72, 22, -200}}}},
        {"hayloft", {172, 0, -230}, {{kJump, {167, 5, -238}}, {kJump, {158, 10, -238}}}},
        {"silo to barn", {203, 30, -236}, {{kJump, {186, 28, -236}}, {kRun, {172, 31.5f, -236}}}},
        {"farmhouse", {152, 0, -190}, {{kRun, {146, 1, -190}}, {kBounce, {126, 23, -188}}}},
        {"toadstools", {122, 0, -14}, {{kJump, {120, 5, -29}}, {kJump, {116, 10, -44}}, {kJump, {122, 15, -55}}}},
        {"cottage", {-159, 0, 56}, {{kRun, {-159, 1, 50}}, {kBounce, {-146, 22.5f, 34}}}},
        {"bounce towers",
         {-116, 0, -196},
         {{kRun, {-116, 1, -202}},
          {kBounce, {-118, 13, -216}},
          {kRun, {-118, 14, -225}},
          {kBounce, {-118, 26, -240}},
          {kRun, {-121, 27, -249}},
          {kBounce, {-138, 39, -256}}}},
        {"big wheel", {-188, 0, -257}, {{kRun, {-192, 1, -255}}, {kBounce, {-201, 33, -247}}}},
        {"big top", {-136, 0, -188}, {{kRun, {-140, 1, -188}}, {kBounce, {-151, 22, -197}}, {kRun, {-168, 35, -214}}}},
        {"carousel",
         {-238, 0, -166},
         {{kRun, {-232, 1, -166}}, {kBounce, {-216, 21, -162}}, {kRun, {-204, 25.5f, -160}}}},
        {"helter-skelter", {-238, 0, -124}, HelterSkelter()},
        {"water tower", {-203, 0, 118}, {{kRun, {-208, 1, 118}}, {kBounce, {-224, 32, 122}}}},
        {"train",
         {-171, 1.1f, 157},
         {{kJump, {-171, 4.4f, 166}},
          {kJump, {-164, 10.8f, 168}},
          {kRun, {-154, 10.8f, 168}},
          {kJump, {-144, 16.2f, 168}}}},
        {"containers", {-38, 0, 110}, {{kJump, {-38, 6, 120}}, {kJump, {-40, 12, 130}}, {kJump, {-44, 18, 140}}}},
        {"crane's load", {-44, 42, 206}, {{kRun, {-38, 25, 206}}}},
        {"ship", {0, 0, 238}, {{kRun, {24, 7, 238}}, {kJump, {28, 12.6f, 233}}, {kJump, {34, 18, 224}}}},
        {"duck", {-84, -2.4f, 236}, {{kJump, {-84, 1, 244}}, {kBounce, {-101, 23.2f, 226}}}},
        {"floats",
         {188, -1, 208},
         {{kJump, {178, 1.6f, 217}}, {kJump, {165, 5.1f, 226}}, {kJump, {152, 8.6f, 235}}, {kJump, {141, 12.1f, 243}}}},
        {"out of the sea", {-60, -2.4f, 196}, {{kJump, {-60, 0, 186}}}},
    };
}

// Runs climb wherever there is a slope to walk on. On the pyramid the player goes 36 sideways at
// height 20, steps 7 back, and then rises by 19 on the way back to x = 0; the next level repeats
// this with 26 sideways and a rise of 12.
std::vector<Route> CanyonRoutes() {
    return {
        {"store", {58.4f, 0, 86}, {{kJump, {58.4f, 6, 76}}, {kJump, {58.4f, 12, 69.6f}}, {kJump, {50, 17, 68}}}},
        {"bridges to the lookout", {42, 30, 16}, {{kRun, {104, 40, -46}}, {kRun, {143, 46, -7}}}},
        {"pad and bridge to the mine",
         {-18, 0, -8},
         {{kRun, {-23, 1, -3}}, {kBounce, {-34, 30, 8}}, {kRun, {-52, 30, 16}}, {kRun, {-96, 24, 16}}}},
        {"bridge between the twins", {42, 30, 16}, {{kRun, {-30, 30, 16}}}},
        {"waterfall",
         {136, 0, 125},
         {{kRun, {138, 1, 118}}, {kBounce, {150, 19, 112}}, {kRun, {152, 20, 111}}, {kBounce, {153, 32, 98}}}},
        {"pillars",
         {-76, 0, -96},
         {{kJump, {-76, 5, -108}},
          {kJump, {-73, 10, -124}},
          {kJump, {-77, 15, -140}},
          {kJump, {-90, 20, -151}},
          {kJump, {-106, 25, -155}},
          {kJump, {-122, 30, -151}},
          {kJump, {-141, 34, -148}}}},
        {"pyramid",
         {0, 0, -12},
         {{kRun, {0, 20, -47}},
          {kRun, {36, 20, -47}},
          {kRun, {36, 20, -54}},
          {kRun, {0, 39, -54}},
          {kRun, {0, 39, -61}},
          {kRun, {26, 39, -61}},
          {kRun, {26, 39, -68}},
          {kRun, {0, 51, -68}},
          {kRun, {0, 51, -78}}}},
        {"ruins",
         {105, 0, -89},
         {{kJump, {108.5f, 6, -98.7f}},
          {kJump, {112.6f, 11, -110}},
          {kJump, {116.7f, 16, -121}},
          {kJump, {120, 21, -134}}}},
        {"wagon", {-143.5f, 0, 135.8f}, {{kJump, {-136, 4, 141}}}},
    };
}

// Winds up the cake around the axis at x = 0, z = -55. The floor of a tier is the top of the one
// below (0 + 20 = 20, 20 + 18 = 38, 38 + 16 = 54), so changing one height means changing the
// floors above it. The next tier also begins 30 degrees further round, as where the first ends at
// yaw 45 and the second starts at 75.
std::vector<Leg> CakeSpiral() {
    struct Tier {
        float floor, height, radius, fromYaw;
        int faces;
    };
    std::vector<Leg> legs;
    for (const Tier tier : {Tier{0, 20, 80, -45, 3}, {20, 18, 62, 75, 3}, {38, 16, 45, 195, 3}, {54, 14, 28, -45, 4}}) {
        // The height grows evenly with the corner: on the first tier corner 1 is at 20 * 1 / 3,
        // about 6.7, and corner 3 at 20. The division is done in float because the height is
        // multiplied in first.
        const auto corner = [&](int i, float out) {
            return Vec3(0, tier.floor + tier.height * i / tier.faces, -55) +
                   YawDirection(tier.fromYaw + 30.f * i) * (tier.radius + out);
        };
        // Staying 7 outside the radius keeps to the way around the tier. For the second tier that
        // is 62 + 7 = 69, still within the 80 of the tier it stands on.
        for (int i = 0; i <= tier.faces; ++i) legs.push_back({kRun, corner(i, 7)});
        // From the last corner, 4 inside the radius, the player is on top of the tier and can walk
        // on to the foot of the next.
        legs.push_back({kRun, corner(tier.faces, -4)});
    }
    return legs;
}

// Two routes tie in with the cake's measures: the short cut ends at 38, the top of the second
// tier, and the floating sweets start at 54, the top of the third. If CakeSpiral changes, these
// have to follow.
std::vector<Route> CandyPeaksRoutes() {
    return {
        {"cake", {-72, 0, 6}, CakeSpiral()},
        {"short cut",
         {-93, 0, -55},
         {{kRun, {-87, 1, -55}}, {kBounce, {-76, 20, -50}}, {kRun, {-68.6f, 21, -36.6f}}, {kBounce, {-55, 38, -40}}}},
        {"floating sweets",
         {-21, 54, -92},
         {{kJump, {-31, 55, -108}},
          {kJump, {-43, 56, -123}},
          {kJump, {-60, 58, -132}},
          {kJump, {-82, 60, -135}},
          {kJump, {-103, 59, -127}},
          {kJump, {-118, 57, -114}},
          {kJump, {-127, 55, -97}},
          {kJump, {-132, 57, -78}},
          {kJump, {-127, 59, -59}},
          {kJump, {-132, 61, -42}}}},
        {"cupcakes",
         {-100, 0, 22},
         {{kRun, {-107, 1, 22}},
          {kBounce, {-119, 14, 22}},
          {kRun, {-125, 15, 22}},
          {kBounce, {-142, 27, 26}},
          {kRun, {-146, 28, 23}},
          {kBounce, {-150, 40, 4}}}},
        {"floes",
         {92, 0, 44},
         {{kJump, {92, 5, 32}}, {kJump, {90, 10, 17}}, {kJump, {100, 15, 4}}, {kJump, {114, 20, 14}}}},
        {"glacier", {96, 0, -83.5f}, {{kRun, {103.5f, 1, -83.5f}}, {kBounce, {116, 24, -83.5f}}}},
        {"presents",
         {16, 0, -150},
         {{kJump, {28, 5.5f, -152}}, {kJump, {41, 11, -155}}, {kJump, {60, 16.5f, -153}}, {kJump, {74, 22, -156}}}},
        {"cottage", {22, 0, 48}, {{kRun, {26.4f, 1, 53.3f}}, {kBounce, {40.9f, 17.6f, 64.1f}}}},
        {"train", {130, 0, 137}, {{kJump, {130, 3, 148}}, {kJump, {130, 0, 137}}}},
    };
}

// Routes are held as a function, so the tables are built only by the test that walks them.
struct Climbs {
    int map;
    std::vector<Route> (*routes)();
    std::vector<Vec3> perches;  ///< High hiding places that are meant for the jetpack.
};

/// A find map without its brainrots, whose reveals would stop the climb.
class FindClimbsTest : public FindTest, public testing::WithParamInterface<Climbs> {
protected:
    FindClimbsTest() {
        PlayMap(GetParam().map);
        for (Object* brainrot : FindAll("#BrainRootController")) brainrot->SetActive(false);
    }

    static Vec3 Feet() { return RequirePlayer().Position(); }

    /// With the camera facing +z. Whether the player got there.
    bool Take(const Leg& leg) {
        // After a bounce the stick stays idle until the feet are within 3 below the goal's height,
        // or 50 frames have passed. Steering earlier could push the player against the side of
        // what they are meant to land on.
        for (int frame = 0; leg.gait == kBounce && frame < 50 && Feet().y < leg.to.y - 3; ++frame) Step();
        if (leg.gait == kJump) Press(input::Key::Space);
        bool arrived = false;
        for (int frame = 0; frame < 240 && !arrived; ++frame) {
            const Vec3 way = leg.to - Feet();
            const bool over = Length(Flat(way)) < 1.5f;
            // Within 1.5 of the goal the stick is let go, so the player drops onto it instead of
            // overshooting. This also keeps a vector of length zero out of Normalized.
            Stick(over ? Vec2(0) : Normalized(Vec2(way.x, way.z)));
            Step();
            // Both the place and the height must fit, so passing under or high above the goal does
            // not count. The position was taken before the step, and it may still be in mid-air.
            arrived = over && std::abs(way.y) < 1.6f;
        }
        Stick({0, 0});
        return arrived;
    }
};

TEST_P(FindClimbsTest, EveryLadderIsClimbedAndSteppedOffByPushingTheStickForward) {
    for (Object* ladder : FindAll("#LadderController")) {
        const Bounds bounds = ladder->Require<BoxCollider>().WorldBounds();
        // The foot is the middle of the collider brought down to its lower edge, and the ladder's
        // yaw points the way that the climber moves.
        const Vec3 foot = Flat(bounds.Centre()) + kUp * bounds.min.y, ahead = YawDirection(ladder->Yaw());
        StandOff(foot, -ahead, 4);
        Stick({0, 1});
        // The player starts at about -4 along the ladder's direction and is past 3 only once they
        // have stepped off at the top. One who gets stuck runs out of frames and then fails on the
        // height.
        for (int frame = 0; frame < 360 && glm::dot(Feet() - foot, ahead) < 3; ++frame) Step();
        Stick({0, 0});
        Wait(0.6f);
        EXPECT_NEAR(Feet().y, bounds.max.y, 1.5f) << "the ladder at " << foot.x << ", " << foot.z;
    }
}

TEST_P(FindClimbsTest, TheClimbsCanBeMadeWithStickAndJumpButton) {
    for (const Route& route : GetParam().routes()) {
        StandOff(route.start, -kForward, 0);
        for (const Leg& leg : route.legs) {
            // A leg can end in mid-air, and the pause lets the player land before the next jump.
            if (leg.gait == kJump) Wait(0.8f);
            if (Take(leg)) continue;
            // The index comes from the address of the leg, so the loop has to go by reference; a
            // copy would not lie within the vector.
            ADD_FAILURE() << route.name << ": leg " << &leg - route.legs.data() << " ends at " << Feet().x << ", "
                          << Feet().y << ", " << Feet().z;
            // Later legs start where this one should have ended, so they would only fail in its
            // wake. The next route begins at its own start again.
            break;
        }
    }
}

// The flight goes straight up to 45, then towards the perch while still rising, and lets go of the
// button more than 12 above it. For the perch at height 35 that is above 47, and for the one at 92
// above 104. The player stays over the perch until the jetpack runs out, and then drops onto it.
TEST_P(FindClimbsTest, OneJetpackFlightFromTheStartEndsOnEachPerch) {
    constexpr float kClearance = 12, kOverTheRooftops = 45;
    const Vec3 start = Feet();
    for (const Vec3 perch : GetParam().perches) {
        StandOff(start, -kForward, 0);
        Tap("flyBoostButton");
        WatchAd();
        // The button is looked up only after the ad, when the flight has begun and it is on
        // screen.
        const Vec2 up = PixelOf(Find("upButton")).value();
        Touch(5, input::TouchPhase::Down, up);
        for (bool rising = true; RequirePlayer().IsUsingJetPack(); Step()) {
            const Vec3 way = perch - Feet();
            if (rising && way.y < -kClearance) {
                Touch(5, input::TouchPhase::Up, up);
                rising = false;
            }
            // Once the button is released the limit of 45 no longer holds the player back, so even
            // a low perch would be steered for.
            const bool hovers = Length(Flat(way)) < 1 || (rising && Feet().y < kOverTheRooftops);
            Stick(hovers ? Vec2(0) : Normalized(Vec2(way.x, way.z)));
        }
        Stick({0, 0});
        Wait(1.5f);
        EXPECT_LT(Distance(Feet(), perch), 2)
            << "the perch at " << perch.x << ", " << perch.z << "; ended at height " << Feet().y;
    }
}

// The map number makes the test names, such as Map1, so it must differ between the entries.
INSTANTIATE_TEST_SUITE_P(
    Maps, FindClimbsTest,
    testing::Values(
        Climbs{1,
               ToyTownRoutes,
               {{150, 66, -70}, {-170, 72, 40}, {60, 60, 200}, {-80, 84, -150}, {61, 47, -71}, {-224, 65, -224}}},
        Climbs{2, CanyonRoutes, {{140, 80, -138}, {-159, 35, 120}}},
        Climbs{3, CandyPeaksRoutes, {{0, 92, -55}, {112, 78, -4}}}),
    [](const auto& info) { return "Map" + std::to_string(info.param.map); });

}  // namespace
}  // namespace test
