/*
 * Measures how the player moves, is thrown and stunned, climbs, sounds and strikes, and how the
 * camera behaves around them. Each test starts on the same open meadow, where nothing stands in
 * the way, and warps elsewhere when it needs a ladder, a wall, a gate or the map's edge. Input
 * goes in through the stick, drags and buttons, and the results are read from positions, angles
 * and the draw list after a set time. Many of the numbers hang on those waits, so a change to one
 * of them shifts what is measured.
 */
#include "content/steal/StealLayout.h"
#include "engine/audio/SoundManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/physics/Collider.h"
#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/GameController.h"
#include "game/world/controls/CameraLook.h"
#include "game/world/player/PlayerUseGear.h"
#include "game/world/player/RunkitInputs.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;

/// The player alone, on the open grass of the play area.
class PlayerTest : public StealTest {
protected:
    void SetUp() override {
        StealTest::SetUp();
        PlayAlone();
        Warp(kMeadow);
        // Lets the player land and come to rest, so that tests can take the height they find as
        // the ground.
        Wait(0.5f);
    }

    // Gives the speed over a short stretch once the player is at full pace: 6 units in 0.2 seconds
    // make 30. The last second brings them to a halt, so that calls in a row do not affect each
    // other. One call takes 2.1 seconds, which counts where a stun is running.
    float SpeedWithStick() {
        Stick({1, 0});
        Wait(0.9f);
        const Vec3 from = RequirePlayer().Position();
        Wait(0.2f);
        const float speed = Distance(RequirePlayer().Position(), from) / 0.2f;
        Stick({0, 0});
        Wait(1);
        return speed;
    }

    static inline const Vec3 kMeadow{-90, 4.6f, -30};
};

TEST_F(PlayerTest, AJumpReachesItsHeightAndASecondInTheAirIsDropped) {
    ThirdPersonController& player = RequirePlayer();
    const float ground = player.Position().y;
    Tap("jumpButton");
    Wait(0.1f);
    // Comes while the player is in the air. It must neither add height nor be kept for the
    // landing, since a stored jump would have them off the ground again at the end.
    Tap("jumpButton");
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::max(highest, player.Position().y - ground);
    }
    EXPECT_NEAR(highest, player.JumpHeight, 0.5f);
    EXPECT_NEAR(player.Position().y, ground, 0.05f);
}

TEST_F(PlayerTest, GearSpeedsUpAndALoadSlowsDown) {
    bus::Publish(Events::UseGearSpingModuleEvent{4});
    EXPECT_NEAR(SpeedWithStick(), 45, 0.5f);
    Steal(SpawnBrainrot(RequirePlayer().Position() + kForward * 6.f, RarityBrainRoot::LEGENDARY));
    // The load cuts the speed of 45 to 10.8, which is 24 percent. After the drop the full 45 is
    // back, so the gear's gain outlasts the load.
    EXPECT_NEAR(SpeedWithStick(), 10.8f, 0.3f);
    Tap("dropButton");
    EXPECT_NEAR(SpeedWithStick(), 45, 0.5f);
}

TEST_F(PlayerTest, AHitThrowsAndStunsUnlessTheShieldIsUp) {
    ThirdPersonController& player = RequirePlayer();
    player.UseShield(3);
    // Just inside the shield's three seconds; the next wait goes just beyond them.
    Wait(2.9f);
    player.ApplyKnockback(-kRight, 400);
    EXPECT_FALSE(player.IsStunned());

    Wait(0.2f);
    const Vec3 from = player.Position();
    player.ApplyKnockback(-kRight, 400);
    Wait(2);
    EXPECT_NEAR(Distance(player.Position(), from), 42, 4);
    // With a force of 1 this hit hardly moves the player but still has to start the stun anew. The
    // speed is then taken 2.4 to 2.6 seconds after this hit, which is 4.4 to 4.6 after the first.
    player.ApplyKnockback(kRight, 1);
    Wait(1.5f);
    EXPECT_LT(SpeedWithStick(), 0.1f) << "a second hit starts the stun over";
    Wait(0.6f);
    EXPECT_NEAR(SpeedWithStick(), 30, 0.5f);
}

TEST_F(PlayerTest, AStickThatIsHeldThroughAStunCountsAgainAfterIt) {
    ThirdPersonController& player = RequirePlayer();
    // Set once and not touched again. No new stick movement arrives after the stun, so the player
    // has to go by the position that is still held.
    Stick({1, 0});
    player.StartStun();
    Until([&] { return !player.IsStunned(); }, 5, "the end of the stun");
    const Vec3 from = player.Position();
    Wait(0.5f);
    EXPECT_GT(Distance(player.Position(), from), 10);
}

TEST_F(PlayerTest, ATsunamiZoneThrowsThePlayerAndARespawnZoneSendsThemToTheStart) {
    const auto enter = [this](const char* tag) {
        // The centre lies one unit to the player's left and the box is 4 wide, so the player is
        // inside from the start and gets thrown to the right, away from the centre.
        Object& zone = Object::Create("Zone", RequirePlayer().Position() - kRight);
        // The tag is in place before the collider exists, so the very first contact already finds
        // it.
        zone.tag = tag;
        zone.Add<BoxCollider>(Vec3(4)).AsTrigger();
        Wait(1);
    };
    enter(tags::kTsunami);
    EXPECT_TRUE(RequirePlayer().IsStunned());
    EXPECT_GT(RequirePlayer().Position().x, kMeadow.x + 10);
    enter(tags::kRespawn);
    EXPECT_LT(Distance(RequirePlayer().Position(), GameController::playerPositionBegin), 0.5f);
}

TEST_F(PlayerTest, AJumpOrARespawnLetsGoOfALadder) {
    ThirdPersonController& player = RequirePlayer();
    const Vec3 foot = Flat(Find("Base1/Floor2/Ladder").Position()) + kUp * kMeadow.y;
    // Starts four units before the ladder and runs at it until the player hangs more than 6 above
    // its foot. It is used twice, so the second climb also shows that the jump left the ladder
    // usable.
    const auto climb = [&] {
        Warp(foot - kForward * 4.f);
        Look(0, 20);
        Stick({0, 1});
        Until([&] { return player.IsClimbing() && player.Position().y > foot.y + 6; }, 2, "the climb");
        Stick({0, 0});
        Wait(0.5f);
    };
    climb();
    Tap("jumpButton");
    Until([&] { return player.Grounded; }, 2, "the landing");
    climb();
    player.ReSpawn();
    Wait(1);
    EXPECT_FALSE(player.IsClimbing());
}

TEST_F(PlayerTest, TheRunningSoundKeepsOneBeatAndIsSilentInAStun) {
    ThirdPersonController& player = RequirePlayer();
    int steps = 0;
    Sounds().onPlay.Connect(player, [&steps](const Voice& voice) { steps += voice.clip.key == "footstep"; });
    player.SetRunningSound(true);
    Wait(0.1f);
    // Switching on what is already on must not start the beat over, or the count of four steps in
    // the first second would change.
    player.SetRunningSound(true);
    Wait(0.9f);
    EXPECT_EQ(steps, 4);
    player.StartStun();
    Wait(1);
    // Switched off before the stun ends, so no step may sound afterwards and the count stays at
    // four.
    player.SetRunningSound(false);
    player.EndStun();
    Wait(1);
    EXPECT_EQ(steps, 4);
}

TEST_F(PlayerTest, TheSecondOrbitCameraKeepsTurningAsItWasFirstTold) {
    auto& controls = RequirePlayer().Require<RunkitInputs>();
    // Sent before the camera exists. The camera takes up this first look and keeps it: the zero
    // sent later does not stop it, and it goes on turning 30 degrees a second.
    controls.OnLook({3, 0});
    Object* camera = nullptr;
    Build([&] {
        camera = &Object::Create("Orbit", kMeadow);
        auto& orbit = camera->Add<CameraLookInput>();
        orbit.controls = controls;
        orbit.sensitivity = 0.3f;
        orbit.SetTarget(RequirePlayer().GetObject());
    });
    controls.OnLook({0, 0});
    Wait(1);
    const float yaw = camera->Yaw();
    Wait(1);
    EXPECT_NEAR(DeltaAngle(yaw, camera->Yaw()), 30, 0.5f);
}

TEST_F(PlayerTest, ADeadZonePutsThePlayerBackOnFirmGround) {
    // The spot where the player last stood, which is where a fall has to bring them back to, not
    // the start of the map.
    const Vec3 stood = RequirePlayer().Position();
    Warp(stood - kUp * 15.f);
    Wait(2);
    EXPECT_LT(Distance(RequirePlayer().Position(), stood), 0.5f);
}

TEST_F(PlayerTest, TheCameraTurnsByDragAndKeepsOutOfWalls) {
    const Object& camera = Camera::Main()->GetObject();
    Drag({640, 500}, {840, 500});
    // The camera looks along 180 at first, so a drag of 200 pixels turns it about 0.22 degrees for
    // each pixel.
    EXPECT_NEAR(DeltaAngle(180, camera.Yaw()), 44, 3);
    EXPECT_FALSE(IsVisible("rotateTUT"));

    Look(0, 10);
    // The wall is 2 thick with its middle 8 units behind the player, so its near face is at 7. The
    // camera has to stop at 6.2, clear of that face.
    Object::Create("Wall", RequirePlayer().Position() - kForward * 8.f).Add<BoxCollider>(Vec3(30, 60, 2));
    Step(2);
    EXPECT_NEAR(camera.Position().z, RequirePlayer().Position().z - 6.2f, 0.1f);
}

TEST_F(PlayerTest, TheCameraRisesOverThePlayerRatherThanPressInUponThemByTheMapsEdge) {
    const Camera& camera = *Camera::Main();
    const float edge = content::steal::kRoom.min.z;
    struct Case {
        float room;  // From the player to the edge behind them.
        bool inside, risen;
    };
    // With 14 units behind the player the camera fits in at its usual angle. With 6 it stays
    // inside and rises, past 14 degrees instead of the 12 asked for. With 1.2 there is no room to
    // rise into, so it goes beyond the edge and keeps its angle.
    for (const auto [room, inside, risen] : {Case{14, true, false}, Case{6, true, true}, Case{1.2f, false, false}}) {
        Warp({-142, 4.9f, edge + room});
        Look(0, 12);
        Wait(1);
        const Vec3 focus = camera.focus.value();
        const float reach = Distance(camera.Position(), focus);
        const float pitch = Degrees(std::asin((camera.Position().y - focus.y) / reach));
        SCOPED_TRACE(room);
        EXPECT_EQ(camera.Position().z > edge, inside);
        EXPECT_EQ(pitch > 14, risen) << pitch;
        // Near the edge it must keep 7.5 units away. With 14 units of room it must use nearly all
        // of them, more than 13.5.
        EXPECT_GT(reach, room < 10 ? 7.5f : room - 0.5f) << "it stands no nearer than it has to";
    }
}

TEST_F(PlayerTest, UnderARoofTheCameraStaysInsideTheBaseWhereItsBackWallWouldHideThePlayer) {
    const Camera& camera = *Camera::Main();
    const float back = content::steal::kGateLine + content::base::kDepth;
    Warp({-142, 4.9f, back - 6});
    // Looking along 180 puts the camera on the far side of the player, towards the back wall,
    // which is only 6 units away.
    Look(180, 14);
    Wait(1);
    EXPECT_LT(camera.Position().z, back);
    EXPECT_GT(Distance(camera.Position(), camera.focus.value()), 4.5f);
}

TEST_F(PlayerTest, TheCameraTurnsPastAGatePostAtItsDistanceAndSeesThroughIt) {
    const Camera& camera = *Camera::Main();
    Warp({-134.6f, 4.9f, 56});  // In the gate, beside a post.
    float nearest = 100;
    bool seenThrough = false;
    for (int yaw = 150; yaw <= 300; yaw += 2) {
        Look(static_cast<float>(yaw), 18);
        Step();
        // The smallest distance of the whole sweep counts, so a single jerk towards the player as
        // the post passes behind them is enough to fail.
        nearest = std::min(nearest, Distance(camera.Position(), camera.focus.value()));
        const DrawList list = DrawList::Of(camera);
        seenThrough |= std::ranges::any_of(list.meshes, [](const MeshDraw& draw) { return draw.opening > 0; });
    }
    EXPECT_GT(nearest, 20);
    EXPECT_TRUE(seenThrough);
}

TEST_F(PlayerTest, AHoleOpensInTheLowFrontOfTheBaseWhileItIsInTheWayOfTheCamera) {
    const auto widest = [] {
        const DrawList list = DrawList::Of(*Camera::Main());
        float opening = 0;
        for (const MeshDraw& draw : list.meshes) opening = std::max(opening, draw.opening);
        return opening;
    };
    Warp({-162, 4.9f, 68});  // Inside the base, just behind the front wall and away from the gate.
    Look(180, 8);
    Wait(0.5f);
    // The result is not needed, but the opening moves from one frame's list to the next, so a list
    // is made here and in the loops below as it would be for a drawn frame.
    widest();
    Look(0, 8);  // From the street, so that the wall hides the legs.
    Step(3);
    // After three frames the hole must be neither shut nor full, which shows that it widens
    // gradually. Twenty more frames take it to 1, and turning away closes it in the same manner.
    const float opening = widest();
    EXPECT_GT(opening, 0);
    EXPECT_LT(opening, 1);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        widest();
    }
    EXPECT_EQ(widest(), 1);
    Look(180, 8);
    Step(3);
    EXPECT_LT(widest(), 1);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        widest();
    }
    EXPECT_EQ(widest(), 0);
}

TEST_F(PlayerTest, HitsComeFromTheEquippedGearAfterASpawn) {
    auto& skin = GameController::Instance()->skin->Require<PlayerUseGear>();
    EXPECT_EQ(skin.GearCurrent(), skin.gears[0]);
    ServiceLocator::Resolve<GearDataController>().SetIdSelectedGear(3);
    Restart();
    PlayAlone();
    // Fetched again because the restart replaced the game that `skin` belonged to. Selected gear 3
    // is the entry at index 2, while index 0 is what the player holds when nothing was chosen.
    auto& armed = GameController::Instance()->skin->Require<PlayerUseGear>();
    EXPECT_EQ(armed.GearCurrent(), armed.gears[2]);
    EXPECT_TRUE(armed.gears[2]->IsActive());
    EXPECT_FALSE(armed.gears[0]->IsActive());
}

}  // namespace
}  // namespace test
