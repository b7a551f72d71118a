/*
 * Plays the steal mode's area as a whole: brainrots that appear, are carried, dropped, pooled and
 * run out of time, the guaranteed legendary, the weather, the theft warning and the tutorial.
 * Tests act mostly as a player would, by walking, stealing and tapping buttons, and reach into the
 * area or the weather controller where waiting would take too long or chance would blur the
 * result. The weather connects several of them, since it sets both the look of the scene and the
 * variants that are spawned.
 */
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/data/PlayerDataController.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/area/VfxForMap.h"
#include "game/world/base/BaseManager.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "game/world/tutorial/TutorialStates.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;

class PlayAreaTest : public StealTest {
protected:
    static PlayAreaController& Area() { return *GameSingleton::Instance()->playAreaController; }
    static std::vector<Ref<BrainRootController>> Stock() {
        return Area().floor->GetAllInChildren<BrainRootController>();
    }
    static void ClearStock() {
        // Stock() returns a vector of its own, so the floor's children may change during the loop
        // as each brainrot is despawned.
        for (const auto& brainrot : Stock()) brainrot->DespawnBrainRot();
    }
    /// The variants among the stock that `spawn` brings.
    static std::set<BrainRootSource> VariantsOf(const std::function<void()>& spawn) {
        // Variants already lying on the floor would otherwise be counted as if `spawn` had brought
        // them.
        ClearStock();
        // The variant is drawn by chance, so one spawn proves little. If two were equally likely,
        // 40 draws would miss one of them about once in 550 billion runs.
        for (int i = 0; i < 40; ++i) spawn();
        std::set<BrainRootSource> seen;
        for (const auto& brainrot : Stock()) seen.insert(brainrot->Config().Source);
        return seen;
    }

    static inline const Vec3 kNearGate{-142, 4.6f, 0};
};

TEST_F(PlayAreaTest, ALifetimeHaltsWhileCarriedAndRunsOutOnTheGround) {
    PlayAlone();
    BrainRootController& brainrot = SpawnBrainrot(kNearGate);
    Steal(brainrot);
    // Read once the brainrot is in hand, so the five seconds of carrying that follow must not take
    // anything off it.
    const int left = brainrot.TimeExist();
    Wait(5);
    Tap("dropButton");
    EXPECT_EQ(brainrot.TimeExist(), left);
    // Half a second remains after this. TimeExist() still reads 1, so it rounds up, and the next
    // 0.6 seconds go just past the end.
    WaitPastOffers(left - 0.5f);
    EXPECT_EQ(brainrot.TimeExist(), 1);
    Wait(0.6f);
    EXPECT_FALSE(brainrot.IsActive());
}

TEST_F(PlayAreaTest, WhatIsDroppedCanBeTakenAgainOnTheSpot) {
    PlayAlone();
    BrainRootController& brainrot = SpawnBrainrot(kNearGate);
    Steal(brainrot);
    Wait(0.5f);
    Tap("dropButton");
    Wait(0.5f);
    Tap(brainrot.stealButton->GetObject());
    EXPECT_TRUE(RequirePlayer().IsCarrying());

    // No frame runs between the hit and the drop, so the brainrot is let go where the player still
    // stands, and it is the player who then flies away from it.
    RequirePlayer().ApplyKnockback(kRight, 400);
    RequirePlayer().DropBrainRoot();
    Wait(0.5f);
    EXPECT_FALSE(brainrot.stealCanvas->IsActive()) << "it is not offered to one who was thrown out of reach";
}

TEST_F(PlayAreaTest, TheButtonComesOnceTheHandsAreFreeWithoutLeavingTheBox) {
    PlayAlone();
    ClearStock();
    BrainRootController& first = SpawnBrainrot(kNearGate);
    // Twenty units apart, so that the first can be stolen without standing in the box of the
    // second.
    BrainRootController& second = SpawnBrainrot(kNearGate + kForward * 20.f);
    Steal(first);
    Walk(second.GetObject());
    Wait(0.5f);
    EXPECT_FALSE(IsVisible(second.stealButton->GetObject())) << "nothing is offered to full hands";

    Tap("dropButton");
    // The player has not moved since the drop and so does not enter the box anew. The button has
    // to come from noticing that the hands are free.
    Until([&] { return IsVisible(second.stealButton->GetObject()); }, 1, "the steal button of the one beside");
    Tap(second.stealButton->GetObject());
    EXPECT_EQ(RequirePlayer().CarriedBrainRoot().Get(), &second);
}

TEST_F(PlayAreaTest, APooledBrainrotCarriesNothingOver) {
    PlayAlone();
    ClearStock();
    BrainRootController& first = SpawnBrainrot(kNearGate, RarityBrainRoot::SECRET);
    first.SetFireMutation(true);
    Steal(first);
    // Placing it in a slot and then removing it sends it back to the pool with as much used state
    // as possible: stolen, mutated, and tied to a slot.
    CarryHome().RemoveBrainRoot();

    BrainRootController& second = SpawnBrainrot(RequirePlayer().Position(), RarityBrainRoot::SECRET);
    // The checks below mean something only if the pool really handed out the same object again.
    ASSERT_EQ(&first, &second);
    EXPECT_FALSE(second.HasFireMutation() || second.IsKidNapped() || second.slotTemp);
    EXPECT_TRUE(second.Require<RigidBody>().useGravity);
    EXPECT_FLOAT_EQ(second.GetObject().WorldScale().x, 1.7f);
    UntilVisible("stealButton", 1);
}

TEST_F(PlayAreaTest, ABrainrotFromASlotGetsALifetimeWhenItIsDropped) {
    PlayAlone();
    // This brainrot starts in a slot and not on the floor, so it has no lifetime running yet. If
    // the drop did not give it one, it could vanish at once; after two seconds more than 35 must
    // be left.
    PlayerSlot(7).SpawnBrainRootForSlotNpc();
    BrainRootController& brainrot = *PlayerSlot(7).BrainRoot();
    Walk(PlayerSlot(7).GetObject());
    PlayerSlot(7).OnClickPickUpButton();
    Tap("dropButton");
    Wait(2);
    EXPECT_TRUE(brainrot.IsActive());
    EXPECT_GT(brainrot.TimeExist(), 35);
}

TEST_F(PlayAreaTest, TheStockIsRefilledAndTheGuaranteeKeepsItsWord) {
    PlayAlone();
    ClearStock();
    Wait(10.1f);
    EXPECT_EQ(Stock().size(), 30u);

    // Leaves the regular refill one tier to draw from, so that the single legendary counted below
    // can only be the guaranteed one.
    Area()._brainRootTiers = {1};
    const auto signReads = [](const char* text) { return Area()._tmpTextForSpawnLegendary->text == text; };
    while (!signReads("Guaranteed Legendary in 00:00")) WaitPastOffers(0.1f);
    // Emptied while the sign stands at zero, just before the guaranteed spawn. The sign jumping
    // back to 02:30 tells that the spawn has happened.
    ClearStock();
    Until([&] { return signReads("Guaranteed Legendary in 02:30"); }, 1.1f);
    EXPECT_EQ(std::ranges::count(Stock(), RarityBrainRoot::LEGENDARY,
                                 [](const auto& brainrot) { return brainrot->Config().RarityBrainRoot; }),
              1);
}

TEST_F(PlayAreaTest, TheWeatherGoesRoundAndChoosesTheVariants) {
    using enum BrainRootSource;
    // Each row gives the variants of an ordinary spawn and of a guaranteed one. At night the
    // ordinary spawn brings only Normal, while the guaranteed one can also bring Galaxy; in the
    // Fire weather both can bring Rainbow. The sixth row repeats the first, which proves that the
    // cycle closes.
    const struct {
        EnvironmentState state;
        bool fog;
        std::set<BrainRootSource> regular, guaranteed;
    } cycle[] = {{EnvironmentState::Day, false, {Normal}, {Normal, Galaxy}},
                 {EnvironmentState::Night, true, {Normal}, {Normal, Galaxy}},
                 {EnvironmentState::Fire, true, {Normal, Rainbow}, {Normal, Rainbow}},
                 {EnvironmentState::Music, true, {Normal}, {Normal, Gold}},
                 {EnvironmentState::Snow, true, {Normal}, {Normal, Diamond}},
                 {EnvironmentState::Day, false, {Normal}, {Normal, Galaxy}}};
    PlayAlone();
    auto& weather = Find("#VfxForMap").Require<VfxForMap>();
    for (const auto& [state, fog, regular, guaranteed] : cycle) {
        EXPECT_EQ(EnvironmentSignal::CurrentEnvironment().Get(), state);
        EXPECT_EQ(RenderSettings::Current().fog.enabled, fog);
        EXPECT_EQ(VariantsOf([] { Area().SpawnBrainRoot(1); }), regular);
        EXPECT_EQ(VariantsOf([] { Area().SpawnBrainrotByRare(RarityBrainRoot::MYTHIC); }), guaranteed);
        // Each call counts as one second, so a whole spell of weather passes without running the
        // game for two minutes. The 121 calls bring exactly one change.
        for (int second = 0; second < 121; ++second) weather.CountDown();
    }
}

TEST_F(PlayAreaTest, TheSideModesHaveTheWeatherWithoutFogAndGetTheirOwnDayBack) {
    for (const GameMode mode : {GameMode::EscapeTsunamiForBrainrots, GameMode::FindTheBrainrot1}) {
        // Each mode starts from a fresh game, so the weather of the first cannot colour the
        // daylight recorded for the second.
        Restart();
        Play(mode);
        // A copy and not a reference, because the current settings change with each weather and
        // this has to stay as the day was.
        const RenderSettings day = RenderSettings::Current();
        // One mode uses the default sun and the other has its own. In the second, going back to
        // the default would therefore fail the last check.
        EXPECT_EQ(day.sun.direction == Sun{}.direction, mode == GameMode::EscapeTsunamiForBrainrots);
        auto& weather = Find("#VfxForMap").Require<VfxForMap>();
        // The first change brings the night and the fifth comes round to the day again, which is
        // why the sun is compared after the loop.
        for (int environment = 1; environment <= 5; ++environment) {
            for (int second = 0; second < 121; ++second) weather.CountDown();
            EXPECT_FALSE(RenderSettings::Current().fog.enabled);
            EXPECT_EQ(RenderSettings::Current().sky == Sky::Night(), environment == 1);
        }
        EXPECT_EQ(RenderSettings::Current().sun.direction, day.sun.direction);
    }
}

TEST_F(PlayAreaTest, TheDigitKeysChangeTheLookButAnnounceNothing) {
    PlayAlone();
    const auto& weather = Find("#VfxForMap").Require<VfxForMap>();
    Press(input::Key::Digit1);
    Press(input::Key::Digit5);
    // A key adds its look on top of the last one: the fire burns while the fog of the night
    // remains. The later keys then stop the fire and bring snow under an overcast sky.
    EXPECT_TRUE(weather.firePS->IsEmitting());
    EXPECT_EQ(RenderSettings::Current().fog.density, 0.1f) << "the night's fog stays";
    Press(input::Key::Digit2);
    Press(input::Key::Digit3);
    EXPECT_TRUE(weather.snowPS->IsEmitting());
    EXPECT_FALSE(weather.firePS->IsEmitting());
    EXPECT_EQ(RenderSettings::Current().sky, Sky::Overcast());
    // The signal still says Day, so whoever goes by it and not by the look sees no change of
    // weather.
    EXPECT_EQ(EnvironmentSignal::CurrentEnvironment().Get(), EnvironmentState::Day);
}

TEST_F(PlayAreaTest, ATheftDrawsAWarningCircleThatSwellsFadesAndGoes) {
    PlayAlone();
    Steal(SpawnBrainrot(kNearGate));
    // The circle is switched off at the end and not destroyed, so this reference can still be
    // asked after it has gone. The waits add up: swollen at one second, faded to 0.3 at two, gone
    // by 3.1.
    const Object& circle = Find("#WarningCircleController");
    Wait(1);
    EXPECT_NEAR(circle.LocalScale().x, 2.5f, 0.15f);
    Wait(1);
    EXPECT_NEAR(circle.Require<ModelRenderer>().material.tint.a, 0.3f, 0.05f);
    Wait(1.1f);
    EXPECT_FALSE(circle.IsActive());
}

TEST_F(PlayAreaTest, WithTheTutorialDoneThereIsNoGuideButPlacingWorks) {
    ReachHome();
    // Has to be set before PlayAlone, because the guide appears as play begins.
    ServiceLocator::Resolve<PlayerDataController>().SetIsTutorialDone(true);
    PlayAlone();
    Wait(3);
    EXPECT_FALSE(LineDirectionSystem::Instance()->Target());
    Steal(SpawnBrainrot(kNearGate));
    EXPECT_TRUE(CarryHome().HaveBrainRoot());
}

TEST_F(PlayAreaTest, TheStepByStepTutorialCanBeFollowedToItsEnd) {
    PlayAlone();
    Step(2);
    TutorialController& tutorial = *GameSingleton::Instance()->TutorialController;
    bus::Publish(Events::OnPlayerInterruptedEvent{});
    EXPECT_EQ(tutorial.CurrentState(), nullptr);
    // The interruption has cleared the tutorial, so the test puts it into this state by hand and
    // follows it from a known point.
    tutorial.ChangeState(std::make_shared<tutorial::MoveToBrainrotState>(tutorial));
    const Ref<Object> gate = Find("@GateBase");
    // The gate is only switched off. Its Ref stays usable, and its position serves as a goal
    // further down.
    gate->SetActive(false);

    Walk(tutorial.currentBrainrot->GetObject());
    Wait(0.4f);
    Steal(*tutorial.currentBrainrot);
    Step();
    Tap("dropButton");
    // Dropping the brainrot early leads back to catching it and neither ends the tutorial nor
    // skips a step, so it has to be stolen a second time.
    ASSERT_TRUE(dynamic_cast<tutorial::CatchBrainrotState*>(tutorial.CurrentState()));
    Walk(tutorial.currentBrainrot->GetObject());
    Wait(0.4f);
    Steal(*tutorial.currentBrainrot);
    // Kept in a variable because the same slot is needed again once it is filled, for the way back
    // from the gate.
    SlotController& slot = GameSingleton::Instance()->baseManager->GetTargetPoint();
    Walk(slot.GetObject());
    EXPECT_TRUE(slot.HaveBrainRoot());

    Walk(gate->Position() - kUp * 6.f);
    Walk(slot.GetObject());
    EXPECT_TRUE(ServiceLocator::Resolve<PlayerDataController>().IsTutorialDone());
    // The tutorial already counts as done before the upgrade. Casting to a reference throws if any
    // other state is current, so a wrong step cannot slip through.
    dynamic_cast<tutorial::UpgradeBrainrotState&>(*tutorial.CurrentState()).OnUpgrade();
    Step();
    EXPECT_EQ(tutorial.CurrentState(), nullptr);
}

}  // namespace
}  // namespace test
