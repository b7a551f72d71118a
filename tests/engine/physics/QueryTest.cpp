/*
 * Places colliders by hand and checks casts and overlaps against results worked out by geometry.
 * Queries have to see a shape's position, turn, scale and active state without a Step in between;
 * just destruction is given a frame. Casts are compared by point, distance and normal, and
 * overlaps by the number of colliders found.
 */
#include "engine/physics/Physics.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::physics;

using QueryTest = EngineTest;

TEST_F(QueryTest, CastsMeetEveryKindOfShapeWhereItIs) {
    Floor(1000);
    Object::Create("Ball", {10, 5, 0}).SetLocalScale(2).Add<SphereCollider>(1);
    Object::Create("Log", {20, 5, 0}).SetRotation(Euler(90, 0, 0)).Add<CapsuleCollider>(1, 10);
    Object::Create("Roof", {30, 5, 0})
        .Add<MeshCollider>(std::vector<Triangle>{{{{-4, -4, -4}, {4, 4, -4}, {0, 0, 4}}}});
    Object::Create("Crate", {40, 5, 0}).SetRotation(Euler(0, 0, 45)).Add<BoxCollider>(Vec3(2));

    const float lean = std::sqrt(0.5f);
    const struct {
        Vec3 from;
        float radius, height;
        // The ball's top is at 5 + 1 * 2 = 7 through its scale. The log lies along z, so it is met
        // at z = 3, where an upright one would be missed. The crate stands on an edge with its top
        // at 5 + sqrt(2). The last sphere passes the ball by 0.3 and reaches the floor.
        Vec3 normal;
    } cases[] = {{{900, 20, -900}, 0, 0, kUp},
                 {{10, 20, 0}, 0, 7, kUp},
                 {{20, 20, 3}, 0, 6, kUp},
                 {{31, 20, -1}, 0, 6, {-lean, lean, 0}},
                 {{40, 20, 0}, 0.5f, 5 + 2 * lean, kUp},
                 {{41, 20, 0}, 0, 4 + 2 * lean, {lean, lean, 0}},
                 {{12.5f, 20, 0}, 0.2f, 0, kUp}};
    for (const auto& [from, radius, height, normal] : cases) {
        const auto hit = SphereCast({from, -kUp}, radius, 50);
        ASSERT_TRUE(hit) << from.x;
        EXPECT_NEAR(hit->point.y, height, 0.01f) << from.x;
        // The distance is that of the sphere's centre, which stops one radius above the point.
        // This holds here because the cases with a radius all meet an upward normal.
        EXPECT_NEAR(hit->distance, 20 - height - radius, 0.01f) << from.x;
        EXPECT_LT(Distance(hit->normal, normal), 0.01f) << from.x;
    }
    EXPECT_FALSE(Raycast({{0, 20, 0}, -kUp}, 19));
}

TEST_F(QueryTest, RaysSortTheirHitsAndHonourTheFilter) {
    // Created out of order, so that the sorted result cannot come from the order of creation.
    Collider& far = Block({-1, -1, 20}, {1, 1, 21});
    Collider& trigger = Block({-1, -1, 5}, {1, 1, 6}).AsTrigger();
    Collider& near = Block({-1, -1, 10}, {1, 1, 11});
    // The rays start inside this block, which must not be reported.
    Block(Vec3(-1), Vec3(1), "AroundTheOrigin");
    near.GetObject().layer = 7;

    std::vector<Collider*> order;
    for (const Hit& hit : RaycastAll({}, 30, {.triggers = Triggers::Include})) order.push_back(hit.collider);
    EXPECT_EQ(order, (std::vector{&trigger, &near, &far}));
    // The trigger is nearer but left out by default. The next line also skips layer 7 and gets to
    // the far block.
    EXPECT_EQ(Raycast({}, 30)->collider, &near);
    EXPECT_EQ(Raycast({}, 30, {{kDefaultLayer}})->collider, &far);
}

TEST_F(QueryTest, CollidersFollowTheirAncestorsAtOnce) {
    Object& parent = Object::Create("Parent");
    parent.AddChild("Child", {5, 0, 0}).Add<BoxCollider>(Vec3(2));
    EXPECT_TRUE(CheckSphere({5, 0, 0}, 0.1f));

    parent.SetYaw(-90).SetLocalScale(2);
    EXPECT_FALSE(CheckSphere({5, 0, 0}, 0.1f));
    // The turn takes the child to z = 5 * 2 = 10, and the scale doubles its half size to 2, so it
    // reaches up to 12.
    EXPECT_TRUE(CheckSphere({0, 0, 11.9f}, 0.1f));
    parent.SetActive(false);
    EXPECT_FALSE(CheckSphere({0, 0, 10}, 0.1f));
    parent.SetPosition({0, 50, 0}).SetActive(true);
    EXPECT_TRUE(CheckSphere({0, 50, 10}, 0.1f));
    parent.Destroy();
    Step();
    EXPECT_FALSE(CheckSphere({0, 50, 10}, 0.1f));
}

TEST_F(QueryTest, OverlapsJudgeByShapesNotBounds) {
    Object::Create("Diagonal").SetYaw(45).Add<BoxCollider>(Vec3(1, 2, 20));
    // The point is 7.07 from the box's long axis but within its axis-aligned bounds, which reach
    // about 7.4 along x and z.
    EXPECT_TRUE(OverlapSphere({5, 0, -5}, 2).empty());
    EXPECT_TRUE(OverlapBox({5, 0, -5}, Vec3(4)).empty());
    // The distance to the axis is 2 / sqrt(2) = 1.41, less half the thickness 0.91, just within
    // the radius.
    EXPECT_EQ(OverlapSphere({5, 0, 3}, 1).size(), 1u);
    // The turned box points at the diagonal one and reaches 7 of the 7.07 to its axis; half a unit
    // of thickness closes the gap. Unturned, it would miss.
    EXPECT_EQ(OverlapBox({5, 0, -5}, {1, 1, 14}, Euler(0, -45, 0)).size(), 1u);
}

}  // namespace
}  // namespace test
