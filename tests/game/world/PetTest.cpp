/*
 * Checks how pets follow their owner and how pets and wings are put on and taken off. Some tests
 * use the pets that the game ships, chosen through the data controllers and brought in by an event
 * on the bus; others build a bare PetController or PetAnimation, so that its own settings can be
 * measured without a player. The expected numbers are distances, heights and angles read from the
 * objects after a given time.
 */
#include "engine/graphics/ModelRenderer.h"
#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/pet/PetAnimation.h"
#include "game/world/pet/PetController.h"
#include "support/StealTest.h"

namespace game {
namespace {

using namespace harness;

class PetTest : public test::StealTest {
protected:
    /// A pet with the class's own settings, around an owner at the origin.
    static PetController& BarePet(Vec3 place) {
        auto& pet = Object::Create("Pet", place).Add<PetController>();
        pet.IsPreview = true;
        pet.SetPlayerTransform(Object::Create("Owner"));
        return pet;
    }
};

TEST_F(PetTest, ShippedPetsStandUprightAndKeepUpWithARunningPlayer) {
    PlayAlone();
    // Each pair holds a position in the pet list and the height at which that pet hovers above the
    // player, so a low pet and a high one go through the same run.
    for (const auto& [position, height] : {std::pair{0, 0.5f}, {6, 6.3f}}) {
        ServiceLocator::Resolve<PetDataController>().SetIdSelectedPet(position);
        bus::Publish(Events::UpdateActivePetEvent{});
        const Object& pet = Find("#PetController");
        const Object& model = pet.GetInChildren<ModelRenderer>()->GetObject();
        const Object& player = RequirePlayer().GetObject();
        EXPECT_GT(model.Up().y, 0.98f) << "before its first patrol too";
        Wait(3);
        EXPECT_NEAR(pet.Position().y - player.Position().y, height, 0.05f);

        const Vec3 start = player.Position();
        Stick({0, 1});
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // Checked in each of the 90 frames, so a pet that falls behind and catches up later
            // still fails.
            ASSERT_LT(Distance(pet.Position(), player.Position()), 13);
            ASSERT_GT(model.Up().y, 0.98f);
        }
        // Shows that the player really ran. Beside a player who stood still, the distance limit
        // above would prove nothing.
        EXPECT_GT(Distance(start, player.Position()), 30);
        EXPECT_GT(glm::dot(model.Forward(), player.Forward()), 0.8f);
        Stick({});
    }
}

TEST_F(PetTest, ChasesInRealTimeThenTracesAnEightAroundItsOwner) {
    ReachHome();
    // With the time scale at 0, anything that moves by scaled time stands still, so the pet gets
    // closer only if it counts real time. It goes from 16 to 13 in one second.
    Time::SetScale(0);
    const PetController& pet = BarePet({16, 0, 0});
    Step();
    Wait(1);
    EXPECT_NEAR(pet.Position().x, 13, 0.1f);

    // At 3 units a second the remaining 13 take a little over four seconds, so the chase is over
    // before the path is measured.
    Wait(6);
    // The corners start far outside the path and the wrong way round, so the first sample replaces
    // both. What they enclose afterwards is the size of the eight: about 3.6 wide and 1.5 deep.
    Vec3 least(99), most(-99);
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        least = glm::min(least, pet.Position());
        most = glm::max(most, pet.Position());
    }
    EXPECT_NEAR(most.x - least.x, 3.6f, 0.4f);
    EXPECT_NEAR(most.z - least.z, 1.5f, 0.5f);
}

TEST_F(PetTest, IsPushedAwayWhenTooClose) {
    ReachHome();
    PetController& pet = BarePet({0.5f, 0, 0});
    // A radius of 0 shrinks the eight to a single point and the high speed leaves no delay, so the
    // result shows the least distance alone: a pet placed at 0.5 ends up at 1.
    pet.eightRadius = 0;
    pet.patrolSpeed = 1000;
    Step(2);
    EXPECT_NEAR(pet.Position().x, 1, 1e-4f);
}

TEST_F(PetTest, ModelSwingsBetweenItsLimitsOrStopsAtTheFirst) {
    ReachHome();
    // The limits count from the yaw the object starts with: from 90 it swings to 120 and then back
    // to 60. The one without reverse starts at 0 and stays at 30.
    const Object& swinging = Object::Create("Swinging").SetYaw(90).Add<PetAnimation>().GetObject();
    auto& once = Object::Create("Once").Add<PetAnimation>();
    once.autoReverse = false;
    Wait(0.6f);
    EXPECT_NEAR(swinging.Yaw(), 120, 1);
    Wait(1.2f);
    EXPECT_NEAR(swinging.Yaw(), 60, 2);
    EXPECT_NEAR(once.GetObject().Yaw(), 30, 0.01f);
}

TEST_F(PetTest, WingsAndPetsThatWerePutAwayAreNotPutAwayAgain) {
    PlayAlone();
    struct Kind {
        std::function<void(int)> select;
        std::function<void()> announce;
        Prefab first;
    };
    auto& wings = ServiceLocator::Resolve<WingDataController>();
    auto& pets = ServiceLocator::Resolve<PetDataController>();
    const Kind kinds[] = {
        {[&wings](int position) { wings.SetIdSelectedWing(position); },
         [] { bus::Publish(Events::UpdateActiveWingEvent{}); }, wings.GetWingConfig(0)->prefab},
        {[&pets](int position) { pets.SetIdSelectedPet(position); },
         [] { bus::Publish(Events::UpdateActivePetEvent{}); }, pets.GetPetConfig(0)->prefab},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.first.key);
        kind.select(0);
        kind.announce();
        // Position -1 selects nothing, so announcing it takes the item off and frees its copy for
        // the next spawn.
        kind.select(-1);
        kind.announce();
        // The pool hands the same copy to someone else, and the player's side hears of a change again.
        const Ref<Object> stranger = pool::Spawn(kind.first);
        // If the player's side still held on to the copy it gave up, this announcement would put
        // it away a second time, and the stranger would be switched off or moved under another
        // parent.
        kind.announce();
        Step();
        ASSERT_TRUE(stranger);
        EXPECT_TRUE(stranger->IsActive());
        EXPECT_EQ(stranger->Parent(), nullptr);
    }
}

}  // namespace
}  // namespace game
