/*
 * Walks, jumps and bounces the player up the climbs of one map with the stick and the jump button.
 * A route puts the player at its start and runs through its legs in order; Take steers one leg and
 * tells whether it arrived, and the first leg that fails ends its route while the other routes go
 * on. Steering maps world x and z straight to the stick, so the camera must face +z before Take is
 * called.
 */
#include "engine/physics/Collider.h"
#include "support/FindTest.h"

namespace test {
namespace {

using namespace game;

enum Gait { kRun, kJump, kBounce };  ///< A bounce is over the pad that the last leg ended on.

struct Leg {
    Gait gait;
    Vec3 to;
};

struct Route {
    const char* name;
    Vec3 start;
    std::vector<Leg> legs;
};

std::vector<Leg> HelterSkelter() {
    const Vec3 foot{-250, 0, -132};
    std::vector<Leg> legs;
    // Steps 0, 2 and so on to 32 make 17 legs round the tower, 12 units from its centre. The first
    // is at 90 degrees and height 1.1, the last at 570 degrees and 1.1 * 33 = 36.3, level with the
    // final leg to the middle.
    for (int step = 0; step < 33; step += 2) {
        legs.push_back({kRun, foot + YawDirection(90 + 15.f * step) * 12.f + kUp * 1.1f * (step + 1.f)});
    }
    legs.push_back({kRun, foot + kUp * 36.3f});
    return legs;
}

/// Toy Town without its brainrots, whose reveals would stop the climb.
class ToyTownTest : public FindTest {
protected:
    ToyTownTest() {
        PlayMap(1);
        for (Object* brainrot : FindAll("#BrainRootController")) brainrot->SetActive(false);
    }

    static Vec3 Feet() { return RequirePlayer().Position(); }

    /// With the camera facing +z. Whether the player got there.
    bool Take(const Leg& leg) {
        // After a bounce the stick waits until the feet are within 3 units of the target's height,
        // for at most 50 frames, so that the player rises before it moves sideways.
        for (int frame = 0; leg.gait == kBounce && frame < 50 && Feet().y < leg.to.y - 3; ++frame) Step();
        if (leg.gait == kJump) Press(input::Key::Space);
        bool arrived = false;
        for (int frame = 0; frame < 240 && !arrived; ++frame) {
            const Vec3 way = leg.to - Feet();
            // Once the player is close enough sideways, the stick is let go, so that it does not
            // run past. Height is judged separately, so standing below a roof is no arrival.
            const bool over = Length(Flat(way)) < 1.5f;
            Stick(over ? Vec2(0) : Normalized(Vec2(way.x, way.z)));
            Step();
            arrived = over && std::abs(way.y) < 1.6f;
        }
        Stick({0, 0});
        return arrived;
    }
};

TEST_F(ToyTownTest, EveryLadderIsClimbedAndSteppedOffByPushingTheStickForward) {
    for (Object* ladder : FindAll("#LadderController")) {
        const Bounds bounds = ladder->Require<BoxCollider>().WorldBounds();
        const Vec3 foot = Flat(bounds.Centre()) + kUp * bounds.min.y, ahead = YawDirection(ladder->Yaw());
        StandOff(foot, -ahead, 4);
        Stick({0, 1});
        // Progress is measured along the ladder's facing, so the push ends 3 units beyond the foot
        // or after 360 frames.
        for (int frame = 0; frame < 360 && glm::dot(Feet() - foot, ahead) < 3; ++frame) Step();
        Stick({0, 0});
        Wait(0.6f);
        EXPECT_NEAR(Feet().y, bounds.max.y, 1.5f) << "the ladder at " << foot.x << ", " << foot.z;
    }
}

TEST_F(ToyTownTest, TheClimbsCanBeMadeWithStickAndJumpButton) {
    const Route routes[] = {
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
    for (const Route& route : routes) {
        // Distance 0 puts the player on the start itself, and -kForward makes the view run along
        // +z, just as -ahead makes it run along the ladder's facing above.
        StandOff(route.start, -kForward, 0);
        for (const Leg& leg : route.legs) {
            // A leg may count as arrived up to 1.6 units off its target's height, so the player
            // gets time to land before it jumps.
            if (leg.gait == kJump) Wait(0.8f);
            if (Take(leg)) continue;
            // The pointer difference gives the leg's index, counted from 0.
            ADD_FAILURE() << route.name << ": leg " << &leg - route.legs.data() << " ends at " << Feet().x << ", "
                          << Feet().y << ", " << Feet().z;
            break;
        }
    }
}

}  // namespace
}  // namespace test
