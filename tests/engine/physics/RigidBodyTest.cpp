/*
 * Lets rigid bodies fall, rest, be carried and be kicked, and a jointed pair collapse, then checks
 * where they come to rest. Bodies are added to objects that already have their collider, and
 * RunFor gives the simulation time to settle. Moving a body through its object, switching it to
 * kinematic and removing what it rests on are done between frames and must take effect in the next
 * ones.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

class RigidBodyTest : public EngineTest {
protected:
    static RigidBody& Crate(Vec3 feet) {
        Object& object = Object::Create("Crate", feet);
        // The offset of 1 puts the bottom of the box at the object's position, so a crate at rest
        // on the ground has y = 0.
        object.Add<BoxCollider>(Vec3(2), kUp);
        return object.Add<RigidBody>();
    }

    /// A trunk and a limb that hangs from its side.
    static std::pair<Object*, Object*> Doll() {
        Object *trunk = nullptr, *limb = nullptr;
        for (Object** part : {&trunk, &limb}) {
            *part = trunk ? &trunk->AddChild("Limb", {0.8f, 1, 0}) : &Object::Create("Trunk", {0, 4, 0});
            (*part)->Add<CapsuleCollider>(0.4f, 2, part == &limb ? -kUp : Vec3(0));
            (*part)->Add<RigidBody>().velocity = {3, 0, 1};
        }
        Joint& joint = limb->Add<Joint>();
        joint.connectedBody = trunk->Get<RigidBody>();
        joint.swingLimit = 30;
        return {trunk, limb};
    }
};

TEST_F(RigidBodyTest, FallsOntoItsLayersRestsAndFallsOnWhenItsSupportGoes) {
    Floor(1000);
    Collider& shelf = Block({-5, 9, -5}, {5, 10, 5});
    // Lies in the path of the fall, but on a layer the crate does not collide with, so it has to
    // be passed.
    Block({-5, 14, -5}, {5, 15, 5}).GetObject().layer = 7;
    RigidBody& crate = Crate({0, 20, 0});
    crate.collidesWith = {kDefaultLayer};
    RunFor(5);
    EXPECT_LT(Distance(crate.Position(), {0, 10, 0}), 0.1f);
    // The crate has been at rest for a while and must notice by itself that its support is gone.
    shelf.SetActive(false);
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0, 0.1f);
}

TEST_F(RigidBodyTest, IsCarriedWhileKinematicAndDropsFromWhereItWasLeft) {
    Object::Create("Sheet").Add<MeshCollider>(
        std::vector<physics::Triangle>{{{{-90, 0, -90}, {90, 0, -90}, {0, 0, 90}}}});
    RigidBody& crate = Crate({0, 0, 0});
    RunFor(3);
    crate.isKinematic = true;
    crate.GetObject().SetPosition({10, 8, 0});
    RunFor(1);
    // Compared exactly: neither gravity nor the solver may touch a kinematic body.
    EXPECT_EQ(crate.Position(), Vec3(10, 8, 0));
    crate.isKinematic = false;
    RunFor(4);
    EXPECT_LT(Distance(crate.Position(), {10, 0, 0}), 0.5f);

    // Asleep by now, it is woken by being moved.
    crate.GetObject().SetPosition({-10, 8, 0});
    RunFor(2);
    EXPECT_LT(Distance(crate.Position(), {-10, 0, 0}), 0.5f);
}

TEST_F(RigidBodyTest, AHardKickNeitherTipsAFrozenBodyNorSendsItThroughAWall) {
    Floor();
    Block({-50, 0, 30}, {50, 50, 30.2f});
    RigidBody& crate = Crate({0, 0, 0});
    crate.mass = 2;
    crate.freezeRotation = true;
    // With a mass of 2 this is 300 units per second, or 5 per frame, against a wall 0.2 thick.
    // Half the crate's width stops it at z = 29.
    crate.AddImpulse({0, 20, 600});
    RunFor(2);
    EXPECT_GT(crate.Position().z, 10);
    EXPECT_LT(crate.Position().z, 29.1f);
    EXPECT_EQ(crate.GetObject().Rotation(), kNoRotation);
}

TEST_F(RigidBodyTest, ARagdollHoldsTogetherWithinItsLimitsAndFallsTheSameWayEveryRun) {
    std::vector<Vec3> endings;
    for (int i = 0; i < 2; ++i) {
        Restart();
        Floor();
        const auto [trunk, limb] = Doll();
        RunFor(3);
        EXPECT_LT(trunk->Position().y, 1.5f);
        EXPECT_LT(Distance(limb->LocalPosition(), {0.8f, 1, 0}), 0.1f);
        // Five degrees of slack beyond the swing limit of 30.
        EXPECT_GT(glm::dot(limb->Up(), trunk->Up()), std::cos(Radians(35)));
        endings.push_back(limb->Position());

        // Changes the trunk's kind and then destroys it while the joint still refers to it; the
        // steps that follow have to cope with both.
        trunk->Require<RigidBody>().isKinematic = true;
        Step();
        trunk->Destroy();
        Step(2);
    }
    // Exact equality is meant: the same start must give the same result to the last bit.
    EXPECT_EQ(endings[0], endings[1]);
}

}  // namespace
}  // namespace test
