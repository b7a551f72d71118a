/*
 * Builds floors, walls and stairs from colliders, bakes them into navigation data and lets agents
 * walk there frame by frame. The order is geometry, bake, destination, then steps; one test sets a
 * destination before the bake to check that the agent waits. Agents move at 30 units per second
 * and, by the expected figures, gain or lose 60 units per second each second. Tests that loop over
 * several layouts call Restart first and have to lay the floor again.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using nav::PathStatus;

class NavigationTest : public EngineTest {
protected:
    NavigationTest() { Floor(); }

    // The data outlives a discarded handle; the handle is needed just to remove it by hand.
    static nav::DataHandle BakeScene() { return nav::AddData(nav::Bake()); }
    static NavAgent& Agent(Vec3 position) {
        NavAgent& agent = Object::Create("Agent", position).Add<NavAgent>();
        agent.speed = 30;
        return agent;
    }
    /// A wall across the floor at z = 20, with a doorway around x = 40.
    static void WallWithDoorway() {
        Block({-100, 0, 20}, {37, 12, 20.3f});
        Block({43, 0, 20}, {100, 12, 20.3f});
    }
};

TEST_F(NavigationTest, SamplesTheGroundButNotTheInsideOfSolidsNorTriggersNorRemovedData) {
    Block({10, 0, 10}, {50, 40, 50});
    Object::Create("Turned", {-40, 20, 40}).SetYaw(30).Add<BoxCollider>(Vec3(40));
    Block({-20, 0, -20}, {-10, 9, -10}).AsTrigger();
    EXPECT_FALSE(nav::SamplePosition({}, 5));
    const nav::DataHandle handle = BakeScene();
    ASSERT_TRUE(handle.IsValid());

    // The ground lies 6 below the point, within reach of 20 but not of 5. A trigger baked as a
    // solid would leave no ground there.
    EXPECT_LT(Distance(nav::SamplePosition({-15, 6, -15}, 20).value(), {-15, 0, -15}), 0.01f);
    EXPECT_FALSE(nav::SamplePosition({-15, 6, -15}, 5));
    // Both points are at least 20 from the sides of their solid, so a radius of 10 finds ground
    // only if the mesh wrongly runs inside.
    EXPECT_FALSE(nav::SamplePosition({30, 0, 30}, 10));
    EXPECT_FALSE(nav::SamplePosition({-40, 0, 40}, 10));

    nav::RemoveData(handle);
    EXPECT_EQ(nav::FindPath({}, {5, 0, 0}).status, PathStatus::Invalid);
    EXPECT_FALSE(nav::AddData(nav::Bake({.layers = {9}})).IsValid());

    // Data added to one scene must be gone after another has been loaded and a frame has passed.
    BakeScene();
    scenes::Register("Empty", {[] {}});
    scenes::Load("Empty");
    Step();
    EXPECT_FALSE(nav::SamplePosition({}, 5));
}

TEST_F(NavigationTest, AnAgentClimbsStairsOrARampToTheStoreyAboveItself) {
    for (const bool ramp : {false, true}) {
        Restart();
        Floor();
        if (ramp) {
            // The offset puts the top face through the object's position. At 40 degrees a length
            // of 19 rises 12.2 over a run of 14.6, enough to join the floor to the landing at 12.
            Object::Create("Ramp", {0, 6, 7})
                .SetRotation(Euler(-40, 0, 0))
                .Add<BoxCollider>(Vec3(6, 1, 19), -kUp / 2.f);
            Block({-4, 11, 14}, {4, 12, 35});
        } else {
            Stairs({}, 1.2f, 1.5f);
        }
        Block({4, 11, 20}, {40, 12, 35});
        BakeScene();
        // The start lies right below the destination, so the agent has to walk away from it first
        // to reach the stairs.
        NavAgent& agent = Agent({30, 0, 28});
        ASSERT_TRUE(agent.SetDestination({30, 12, 28}));
        for (int i = 0; i < 300; ++i) {
            const Vec3 before = agent.Position();
            Step();
            // At full speed a frame covers 0.5 units. The bound leaves room for steps but catches
            // a jump through the ceiling, which would be 12.
            ASSERT_LT(Distance(agent.Position(), before), 1.5f) << ramp;
        }
        EXPECT_LT(Distance(agent.Position(), {30, 12, 28}), 0.01f) << ramp;
        EXPECT_FALSE(agent.HasPath());
        EXPECT_EQ(agent.velocity, Vec3(0));
    }
}

TEST_F(NavigationTest, ChasersFindTheirWayUpAndDownThreeStoreysHoweverTheHouseIsTurned) {
    // One sequence serves all houses, so changing the list also changes the jitter of the houses
    // after it.
    Random random(8);
    for (const int house : {0, 1, 2, 3, 5, 8, 11, 13, 32, 240}) {
        Restart();
        Stairs({0, 0, 0}, 1.2f, 1.5f);
        Block({4, 11, -20}, {30, 12, 35});
        // Ten steps of 1 lead from 12 to 22. The tread varies with the house, from 1.2 for house 0
        // to 2.3 for house 11.
        Stairs({20, 12, -10}, 1, 1.2f + 0.1f * (house % 12));
        Block({24, 21, 12}, {50, 22, 22});
        Object& plot = Object::Create("Plot");
        // Works on a copy of the list, because SetParent takes objects out of the roots during the
        // loop.
        for (Object* part : std::vector(scenes::Roots())) {
            if (part != &plot) part->SetParent(&plot);
        }
        // Even houses turn by multiples of 90 degrees, odd ones mostly to skewed angles: house 2
        // by 90, house 1 by 31. The floor is made afterwards so that it stays in place.
        plot.SetPosition({house % 13 * 3.3f, 0, house % 11 * -2.7f}).SetYaw(house % 2 ? house * 31 : house * 45);
        Floor();
        BakeScene();

        std::vector<NavAgent*> agents;
        for (int i = 0; i < 3; ++i) agents.push_back(&Agent(plot.ToWorld({-20, 0, i * 4})));
        // In the plot's own coordinates: up to the top storey, down to the ground, then up to the
        // middle one.
        for (const Vec3 goal : {Vec3(45, 22, 17), Vec3(15, 0, 20), Vec3(25, 12, 30)}) {
            for (int i = 0; i < 700; ++i) {
                // A restless destination has the path found again from all sorts of places.
                const Vec3 jitter = YawDirection(random.Float(0, 360)) * 2.5f;
                for (NavAgent* agent : agents) agent->SetDestination(plot.ToWorld(goal + jitter));
                Step();
            }
            for (NavAgent* agent : agents) {
                // The last destination may lie 2.5 from the goal, which leaves 0.5 for the agent's
                // lag.
                ASSERT_LT(Distance(agent->Position(), plot.ToWorld(goal)), 3)
                    << "house " << house << ", storey at " << goal.y;
            }
        }
    }
}

TEST_F(NavigationTest, AnObstacleAcrossTheDoorwayStopsAnAgentUntilItIsRemoved) {
    WallWithDoorway();
    BakeScene();
    NavAgent& agent = Agent({});
    agent.SetDestination({0, 0, 60});
    RunFor(0.5f);

    // Fills the doorway from x = 37 to 43 while the agent is already on its way, so the path it
    // holds has to be given up.
    NavObstacle& gate = Object::Create("Gate", {40, 3, 20}).Add<NavObstacle>();
    gate.size = {6, 6, 0.2f};
    RunFor(6);
    EXPECT_EQ(nav::FindPath(agent.Position(), {0, 0, 60}).status, PathStatus::Partial);
    EXPECT_LT(agent.Position().z, 20);

    // No new destination is set: the agent must find the reopened way by itself.
    gate.SetEnabled(false);
    RunFor(7);
    EXPECT_LT(Distance(agent.Position(), {0, 0, 60}), 0.01f);
}

TEST_F(NavigationTest, AnAgentGathersSpeedFacesItsWayAndCoastsNoFurtherThanAWall) {
    WallWithDoorway();
    BakeScene();
    NavAgent& agent = Agent({-90, 0, 0});
    agent.SetDestination({90, 0, 0});
    RunFor(0.25f);
    // A quarter of a second at 60 per second squared gives 15, half of full speed.
    EXPECT_NEAR(agent.velocity.x, 15, 0.1f);
    RunFor(1);
    EXPECT_NEAR(agent.GetObject().Yaw(), 90, 0.1f);
    EXPECT_NEAR(agent.RemainingDistance(), 90 - agent.Position().x, 0.1f);

    const float released = agent.Position().x;
    agent.ResetPath();
    RunFor(1);
    // Braking from 30 at 60 per second squared takes 30 * 30 / (2 * 60) = 7.5 units.
    EXPECT_NEAR(agent.Position().x - released, 7.5f, 0.5f);
    EXPECT_EQ(agent.velocity, Vec3(0));

    // Unhindered, this speed would carry the agent about 83 units. It has to stop at 19, one unit
    // short of the wall.
    agent.velocity = {0, 0, 100};
    RunFor(2);
    EXPECT_NEAR(agent.Position().z, 19, 0.5f);
}

TEST_F(NavigationTest, AnAgentHaltsAtItsStoppingDistanceAndWhileStopped) {
    BakeScene();
    NavAgent& agent = Agent({});
    agent.stoppingDistance = 4;
    agent.isStopped = true;
    // The destination is kept while the agent is stopped and takes effect once isStopped is
    // cleared.
    agent.SetDestination({0, 0, 30});
    RunFor(1);
    EXPECT_LT(Length(agent.Position()), 0.01f);

    agent.isStopped = false;
    RunFor(2);
    EXPECT_NEAR(agent.Position().z, 26, 0.05f);
    EXPECT_LE(agent.RemainingDistance(), 4);
    EXPECT_EQ(agent.velocity, Vec3(0));
}

TEST_F(NavigationTest, AChaserSentOnEveryFrameCatchesASlowerTarget) {
    BakeScene();
    NavAgent& agent = Agent({-90, 0, 10});
    Vec3 target{-70, 0, 0};
    for (int i = 0; i < 360; ++i) {
        target.x += 20 / 60.f;
        agent.SetDestination(target);
        Step();
        // The agent gains about 10 units per second on the target, so four seconds are ample.
        // Starting from rest at each new destination, it would not catch up at all.
        if (i > 240) {
            ASSERT_LT(Distance(agent.Position(), target), 0.5f) << i;
        }
    }
}

TEST_F(NavigationTest, AnAgentWaitsForTheMeshAndReturnsToItAfterBeingThrown) {
    NavAgent& agent = Agent({0, 2, 0});
    // False means that no path was found yet, but the request stays pending until there is a mesh.
    EXPECT_FALSE(agent.SetDestination({10, 0, 0}));
    EXPECT_TRUE(agent.PathPending());
    BakeScene();
    RunFor(1);
    EXPECT_LT(Distance(agent.Position(), {10, 0, 0}), 0.01f);

    agent.SetEnabled(false);
    agent.GetObject().SetPosition({105, 3, 0});
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    // While disabled, the agent must leave its object where it was put, even off the mesh.
    EXPECT_EQ(agent.Position().x, 105);
    agent.SetEnabled(true);
    RunFor(1);
    EXPECT_LT(Distance(agent.Position(), {99, 0, 0}), 0.1f);

    EXPECT_TRUE(agent.Warp({-20, 5, 0}));
    // A failed warp must not move the agent, which the next line checks against the place of the
    // first warp.
    EXPECT_FALSE(agent.Warp({-500, 0, 0}));
    EXPECT_LT(Distance(agent.Position(), {-20, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, ACrowdCrossesClutterWithoutEnteringItOrGettingStuck) {
    Random random(3);
    const auto anywhere = [&] { return Vec3(random.Float(-90.f, 90.f), 0, random.Float(-90.f, 90.f)); };
    for (int i = 0; i < 120; ++i) {
        Object::Create("Clutter", anywhere())
            .SetYaw(i % 2 * random.Float(0.f, 90.f))
            .Add<BoxCollider>(Vec3(0.3f + i % 5, 60, 7));
    }
    BakeScene();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 30; ++i) agents.push_back(&Agent(anywhere()));
    // The origin itself may be covered by clutter, so the nearest free ground is used.
    const Vec3 goal = nav::SamplePosition({}, 20).value();
    for (NavAgent* agent : agents) agent->SetDestination(goal);
    for (int i = 0; i < 420; ++i) {
        Step();
        // The small sphere hangs 2 above the ground, clear of the floor, so a hit means that the
        // agent is inside clutter.
        for (NavAgent* agent : agents) ASSERT_FALSE(physics::CheckSphere(agent->Position() + kUp * 2.f, 0.05f)) << i;
    }
    for (NavAgent* agent : agents) EXPECT_LT(Distance(agent->Position(), goal), 0.01f);
}

TEST_F(NavigationTest, AnAgentThatSkidsBrakesBeforeItTurnsBackAndStillArrives) {
    BakeScene();
    for (const bool skids : {false, true}) {
        NavAgent& agent = Agent({-60, 0, skids ? 10 : -10});
        const Vec3 start = agent.Position();
        agent.skids = skids;
        agent.SetDestination(start + kRight * 120.f);
        RunFor(1);
        const float turnedAt = agent.Position().x;
        agent.SetDestination(start);
        RunFor(0.5f);
        // Half a second of braking carries a skidding agent 7.5 onward. The other one drops its
        // speed at once and gathers it anew, 7.5 the other way.
        EXPECT_NEAR(agent.Position().x - turnedAt, skids ? 7.5f : -7.5f, 0.5f);
        EXPECT_FALSE(agent.HasArrived());
        RunFor(2);
        EXPECT_TRUE(agent.HasArrived());
        EXPECT_LT(Distance(agent.Position(), start), 0.1f);
    }
}

}  // namespace
}  // namespace test
