/*
 * Drives a character controller through blocks, ramps and stairs and checks where it ends, whether
 * it keeps the ground and which contacts are reported. Begin makes a fresh scene with a floor and
 * a hero, so obstacles have to be built after it. Walk moves the hero and steps the engine once
 * per frame, while a ContactLog on the hero or on an obstacle writes down the callbacks. Expected
 * positions follow from a hero of radius 1 and height 5, placed by its feet.
 */
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

/// Writes down the contacts of its object: "+name" and "-name" for triggers, "[name" and "]name" for solids.
struct ContactLog : Component {
    std::string text;
    int stays = 0;
    std::vector<std::string> hits;
    std::function<void()> onEnter;

    void OnTriggerEnter(Collider& other) override {
        text += "+" + other.GetObject().name;
        // Runs after the name is written, so a callback that changes the scene cannot lose this
        // entry.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { text += "-" + other.GetObject().name; }
    void OnCollisionEnter(Collider& other) override { text += "[" + other.GetObject().name; }
    void OnCollisionExit(Collider& other) override { text += "]" + other.GetObject().name; }
    void OnControllerHit(const ControllerHit& hit) override { hits.push_back(hit.collider.GetObject().name); }
};

class CharacterTest : public EngineTest {
protected:
    CharacterTest() { Begin({}); }

    void Begin(Vec3 position) {
        Restart();
        Floor(500);
        hero = Object::Create("Hero", position).Add<CharacterController>();
        // Lets the hero settle on the ground before the test begins to measure.
        Walk({}, 0.1f);
    }

    /// Returns the number of frames that ended in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        // Rounded, because 1 / 60.f times 60 may fall just short of 1 and would lose the frame if
        // cut off.
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            // A steady pull of 10 downward stands in for gravity, so an upward velocity of 20
            // climbs at 10.
            hero->Move((velocity - kUp * 10.f) / 60.f);
            airborne += !hero->IsGrounded();
            Step();
        }
        return airborne;
    }

    static ContactLog& Listen(Collider& collider) { return collider.GetObject().Add<ContactLog>(); }

    Ref<CharacterController> hero;
};

TEST_F(CharacterTest, AtKnockbackSpeedItMeetsAThinTriggerAndStopsAtAThinWall) {
    ContactLog& gate = Listen(Block({-5, 0, 10}, {5, 9, 10.05f}).AsTrigger());
    Block({-5, 0, 30}, {5, 9, 30.05f}, "Wall");
    ContactLog& beyond = Listen(Block({-5, 0, 30.5f}, {5, 9, 31}).AsTrigger());
    ContactLog& own = Listen(*hero);

    // This is 6.7 units per frame, far more than the thickness of the gate or the wall. Checking
    // just the end of each move would miss both.
    Walk({0, 0, 400}, 0.5f);
    EXPECT_NEAR(hero->Position().z, 29, 0.02f);
    EXPECT_EQ(gate.text, "+Hero-Hero");
    EXPECT_EQ(beyond.text, "");
    // Velocity has to tell what movement was achieved, not the 400 asked for.
    EXPECT_LT(Length(hero->Velocity()), 0.1f);
    own.hits.clear();
    Walk({0, 0, 400}, 1 / 60.f);
    EXPECT_EQ(own.hits, (std::vector<std::string>{"Wall", "Floor"}));
}

TEST_F(CharacterTest, TakesStairsBothWaysWithoutLosingSpeedOrTheGround) {
    for (const auto& [speed, rise, tread] :
         {std::array{3.f, 1.2f, 1.5f}, {30, 1.2f, 1.5f}, {30, 0.5f, 1}, {150, 1, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << speed << " units/s, rise " << rise);
        Begin({});
        Stairs({0, 0, 5}, rise, tread);
        // Covers 30 units at any speed. At 150 that is 2.5 per frame, more than a whole tread, and
        // still no frame may end in the air, not even on the way down.
        EXPECT_EQ(Walk({0, 0, speed}, 30 / speed), 0);
        EXPECT_LT(Distance(hero->Position(), {0, rise * 10, 30}), 0.2f);
        EXPECT_EQ(Walk({0, 0, -speed}, 30 / speed), 0);
        EXPECT_LT(Length(hero->Position()), 0.2f);
    }
}

TEST_F(CharacterTest, IsStoppedByWhatIsTooHighTooSteepOrTooLow) {
    // In turn a step of 1.5, where 1.2 can be climbed, a slope of 60 degrees, and a gap of 4.5
    // under a block, too low for a height of 5.
    const std::function<void()> barriers[] = {[] {
                                                  Block({-9, 0, 0}, {9, 1.5f, 30});
                                              },
                                              [] { Ramp(60); },
                                              [] {
                                                  Block({-9, 4.5f, 0}, {9, 6, 30});
                                              }};
    for (const auto& build : barriers) {
        Begin({0, 0, -10});
        build();
        Walk({0, 0, 30}, 1);
        EXPECT_LT(hero->Position().z, 0);
        EXPECT_NEAR(hero->Position().y, 0, 0.05f);
    }
}

TEST_F(CharacterTest, WalksAndRestsOnAGentleSlopeButSlidesOffASteepOne) {
    Begin({0, 0, -5});
    Ramp(45);
    EXPECT_EQ(Walk({0, 0, 30}, 0.5f), 0);
    const Vec3 reached = hero->Position();
    // 15 units from z = -5: the slope must not reduce the horizontal speed.
    EXPECT_NEAR(reached.z, 10, 0.1f);
    Walk({}, 1);
    EXPECT_LT(Distance(hero->Position(), reached), 0.01f);

    Begin({0, 14, 5});
    Ramp(60);
    Walk({}, 3);
    EXPECT_NEAR(hero->Position().y, 0, 0.05f);
}

TEST_F(CharacterTest, SlidesOverSeamsAlongWallsAndComesToRestInACorner) {
    // Floor and wall are laid in pieces of 4, so the hero crosses a seam in both again and again
    // and must not catch on one.
    for (float z = -4; z < 40; z += 4) {
        Block({-9, 0, z}, {3, 0.5f, z + 4});
        Block({3, 0, z}, {4, 9, z + 4});
    }
    Object::Create("Slant", {3, 4, 40}).SetYaw(-30).Add<BoxCollider>(Vec3(30, 8, 0.1f));

    Walk({20, 0, 30}, 1);
    EXPECT_LT(Distance(hero->Position(), {2, 0.5f, 30}), 0.05f);
    // The wall takes away the part of the velocity that points into it and leaves the 30 along it
    // whole.
    EXPECT_LT(Distance(hero->Velocity(), {0, 0, 30}), 0.1f);
    Walk({20, 0, 30}, 1);
    EXPECT_NEAR(hero->Position().x, 2, 0.05f);
    // The slanted face turns the hero back towards the wall, so it has nowhere to slide. At x = 2
    // its centre is 1.05 from the slant's middle plane at z = 40 - 1.55 / cos(30) = 38.2.
    EXPECT_NEAR(hero->Position().z, 38.2f, 0.1f);
    EXPECT_LT(Length(hero->Velocity()), 0.1f);
}

TEST_F(CharacterTest, JumpsUntilTheCeilingAndFallsOffLedges) {
    Block({-9, 8, -9}, {9, 9, 9});
    hero->Move({0, 10, 0});
    // The head meets the ceiling at 8, which leaves the feet at 3. This move has no downward pull,
    // as it does not go through Walk.
    EXPECT_NEAR(hero->Position().y, 3, 0.01f);
    EXPECT_FALSE(hero->IsGrounded());

    hero->GetObject().SetPosition({0, 8.5f, 0});  // Sunk into the roof.
    Walk({}, 0.1f);
    EXPECT_NEAR(hero->Position().y, 9, 0.01f);
    // Falling 9 units at 10 per second takes about 54 frames.
    EXPECT_GT(Walk({30, 0, 0}, 2), 30);
    EXPECT_NEAR(hero->Position().y, 0, 0.01f);
}

TEST_F(CharacterTest, NeverEndsUpInsideClutterOrOutsideItsPen) {
    Random random(5);
    for (const float side : {-30.f, 30.f}) {
        Block({side, 0, -31}, {side + 0.1f, 500, 31});
        Block({-31, 0, side}, {31, 500, side + 0.1f});
    }
    for (int i = 0; i < 40; ++i) {
        // At least 10 from the middle, to keep most of the clutter off the starting place. Odd
        // pieces are tilted as well as turned.
        Object::Create("Clutter", YawDirection(random.Float(0.f, 360.f)) * random.Float(10.f, 35.f))
            .SetRotation(Euler(random.Float(0.f, 60.f) * (i % 2), random.Float(0.f, 360.f), 0))
            .Add<BoxCollider>(Vec3(random.Float(0.1f, 8.f), random.Float(0.5f, 12.f), random.Float(1.f, 8.f)));
    }
    for (int i = 0; i < 1500; ++i) {
        Walk(YawDirection(random.Float(0.f, 360.f)) * random.Float(5.f, 400.f) + kUp * random.Float(-60.f, 40.f),
             0.05f);
        const Vec3 feet = hero->Position();
        // The inner faces lie at 29.9 or 30, so a hero of radius 1 can get no further than 29.
        ASSERT_LT(std::max(std::abs(feet.x), std::abs(feet.z)), 29.2f) << i;
        for (const float height : {1.f, 2.5f, 4.f}) {
            // The three spheres fit inside the hero's capsule and stay clear of the floor, so the
            // one collider found must be the hero's own.
            ASSERT_EQ(physics::OverlapSphere(feet + kUp * height, 0.95f).size(), 1u) << i;
        }
    }
}

TEST_F(CharacterTest, IsShovedByAMoverButNotThroughAWall) {
    Block({-9, 0, 5}, {9, 30, 5.1f});
    Collider& boss = Object::Create("Boss", {0, 6, -10}).Add<CapsuleCollider>(4, 12);
    // The boss ends at z = 4, where the hero is held against the wall. Being overlapped by the
    // boss is accepted, being pushed through the wall is not.
    for (int i = 0; i < 28; ++i) {
        boss.GetObject().SetPosition(boss.Position() + kForward * 0.5f);
        Walk({}, 1 / 60.f);
    }
    EXPECT_NEAR(hero->Position().z, 4, 0.05f);
}

TEST_F(CharacterTest, HoldsOnToALadderWhileClimbingAlongIt) {
    ContactLog& ladder = Listen(Block({-2, 0, 3}, {2, 30, 4}));
    Walk({0, 0, 30}, 0.2f);
    // Nothing presses the hero against the ladder now, yet the contact must neither end nor begin
    // again.
    Walk({0, 20, 0}, 1);
    EXPECT_EQ(ladder.text, "[Hero");
    Walk({0, 0, -30}, 0.1f);
    EXPECT_EQ(ladder.text, "[Hero]Hero");
}

TEST_F(CharacterTest, ATeleportMeetsNothingOnTheWayButAMovingTriggerMeetsIt) {
    Collider& wave = Block({-9, 0, 10}, {9, 9, 14}, "Wave").AsTrigger();
    ContactLog& log = Listen(*hero);
    hero->GetObject().SetPosition({0, 0, 30});
    Walk({}, 0.1f);
    EXPECT_EQ(log.text, "");

    for (int i = 0; i < 30; ++i) {
        wave.GetObject().SetPosition(wave.Position() + kForward);
        Step();
    }
    EXPECT_EQ(log.text, "+Wave-Wave");
    // After k moves the wave spans z = 10 + k to 14 + k and the hero 29 to 31. They overlap for k
    // = 16 to 20: one frame to enter and four to stay.
    EXPECT_GE(log.stays, 4);
}

TEST_F(CharacterTest, SwitchingOffEndsAContactAndDestructionDoesSoSilently) {
    Collider& zone = Block(Vec3(-3), Vec3(3), "Zone").AsTrigger();
    ContactLog& log = Listen(*hero);
    Step();
    // Off and on again within one frame still has to count as an exit and a new entry.
    zone.SetActive(false);
    zone.SetActive(true);
    Step();
    EXPECT_EQ(log.text, "+Zone-Zone+Zone");
    zone.GetObject().Destroy();
    Step(3);
    EXPECT_EQ(log.text, "+Zone-Zone+Zone");

    // The first trigger's listener switches the second off before its turn.
    Block(Vec3(-3), Vec3(3), "First").AsTrigger();
    Collider& second = Block(Vec3(-3), Vec3(3), "Second").AsTrigger();
    log.onEnter = [&] { second.SetActive(false); };
    log.text.clear();
    Step(3);
    // Second must report neither an entry nor an exit, though it overlapped the hero when the
    // frame began.
    EXPECT_EQ(log.text, "+First");
}

TEST_F(CharacterTest, SceneryVisitsTriggersOnlyOnceItMoves) {
    ContactLog& log = Listen(Block({20, -2, 20}, {30, 9, 30}).AsTrigger());
    Collider& cart = Block({21, 0, 21}, {22, 1, 22}, "Cart");
    Step(2);
    // The cart was created inside the trigger, but as long as it stands still it is not reported.
    EXPECT_EQ(log.text, "");
    cart.GetObject().SetPosition({25, 1, 25});
    Step();
    EXPECT_EQ(log.text, "+Cart");
}

}  // namespace
}  // namespace test
