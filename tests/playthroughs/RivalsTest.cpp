/*
 * Plays out thefts and fights with the rival characters of the main mode. Meet restarts the game
 * with chosen remote values and leaves one rival active, so that a test sees the doings of that
 * one alone. The tests then let game time run until the rival's state, its loot or its cooldown
 * shows the expected turn, and in places they push it on by publishing events, switching its state
 * or knocking it back directly. Slots are checked by address, so the very same brainrot must end
 * up there.
 */
#include "content/steal/StealLayout.h"
#include "engine/audio/SoundManager.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/Events.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/world/base/BaseDefences.h"
#include "game/world/npc/NpcController.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using content::steal::At;
using content::steal::kGateLine;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kBaseThief = "Rival1";
constexpr const char* kAreaThief = "Rival2";
constexpr const char* kChaser = "Rival3";

class Rivals : public StealTest {
protected:
    /// Starts the main mode with this rival alone on the map, and the player out of its way.
    NpcController& Meet(const char* name, const std::string& remoteValues = R"({"npc_steal_brainrot_times": 8})") {
        // The values are set by a restart before the mode starts. The default of 8 returns as the
        // cooldown that the first test expects after a theft.
        RestartWithRemoteValues(remoteValues);
        Play(GameMode::DontWakeBrainrot);
        for (Object* rival : FindAll("#NpcController")) rival->SetActive(rival->name == name);
        Warp(At(0, kGateLine + 66) + kUp);
        return Find(name).Require<NpcController>();
    }
    void UntilCarrying(const NpcController& thief, bool carrying = true) {
        const double end = Time::Now() + 90;
        while (static_cast<bool>(thief.brainRootController) != carrying && Time::Now() < end) WaitPastOffers(kFrame);
        ASSERT_EQ(static_cast<bool>(thief.brainRootController), carrying);
    }
    void UntilRecovered(const NpcController& rival) {
        // The navigation agent is switched off while a rival is knocked back, and its return marks
        // the end of the stun.
        Until([&] { return rival.agent->IsEnabled(); }, 1, "the end of the stun");
    }
    static bool IsInRivalsSlot(const BrainRootController& brainrot) {
        return std::ranges::any_of(StealModeManager::Current()->botSlotBase,
                                   [&](const auto& slot) { return slot->BrainRoot() == &brainrot; });
    }
};

TEST_F(Rivals, AThiefTakesTheFirstBrainrotOfTheBaseToARivalsSlot) {
    NpcController& thief = Meet(kBaseThief);
    std::vector<std::string> heard;
    Sounds().onPlay.Connect(thief, [&heard](const Voice& voice) { heard.push_back(voice.clip.key); });
    // Slot 0 stays empty, so the first brainrot is the one in the lowest filled slot, here 1 and
    // not 4.
    BrainRootController& first = Stock(PlayerSlot(1));
    Stock(PlayerSlot(4));

    UntilCarrying(thief);
    EXPECT_EQ(thief.brainRootController, &first);
    EXPECT_FALSE(PlayerSlot(1).HaveBrainRoot());
    UntilPopup("ToastPopup", 1);
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("Your brainroot was stolen!"));
    EXPECT_THAT(heard, Contains("stolen_warning"));

    // As the end of a swing begun earlier does.
    thief.SwitchState(thief.chasingState);
    UntilCarrying(thief, false);
    EXPECT_TRUE(IsInRivalsSlot(first));
    EXPECT_NEAR(thief.cooldown_StealPlayerBrainrot, 8, 0.1f);
}

TEST_F(Rivals, AThiefWhoIsSlappedOnTheWayGivesItBack) {
    NpcController& thief = Meet(kBaseThief);
    BrainRootController& loot = Stock(PlayerSlot(1));
    UntilCarrying(thief);
    // The slap lands half a second after the tap, so the player waits by the gatepost and swings early.
    Step();
    // Corner 0 is where the thief stands, so corner 1 is the first turn on its way, where the
    // player can wait ahead of it.
    Warp(nav::FindPath(thief.Position(), thief.agent->Destination()).corners.at(1));
    Until([&] { return Distance(thief.Position(), RequirePlayer().Position()) < 10; }, 5, "the thief");
    Tap("attackButton");
    Until([&] { return thief.IsKnockback(); }, 1, "the slap");
    EXPECT_FALSE(PlayerSlot(1).HaveBrainRoot());
    UntilRecovered(thief);
    EXPECT_EQ(PlayerSlot(1).BrainRoot(), &loot);
    EXPECT_FALSE(thief.brainRootController);
}

TEST_F(Rivals, LootWhoseSlotIsTakenGoesToAnotherOrElseFallsDown) {
    NpcController& thief = Meet(kBaseThief);
    // In the first pass slot 0 is refilled behind the thief, and the loot takes a second slot: 2
    // filled. In the second pass all 8 are filled while it is carried, so it ends up with no
    // parent and no longer counts as kidnapped.
    for (const bool baseIsFull : {false, true}) {
        if (!PlayerSlot(0).HaveBrainRoot()) Stock(PlayerSlot(0));
        UntilCarrying(thief);
        // Held separately, because the thief lets go of its own reference when it loses the loot.
        const Ref<BrainRootController> loot = thief.brainRootController;
        for (size_t slot = 0; slot < (baseIsFull ? 8 : 1); ++slot) {
            if (!PlayerSlot(slot).HaveBrainRoot()) Stock(PlayerSlot(slot));
        }
        thief.Knockback(-kForward, 10);
        UntilRecovered(thief);
        EXPECT_EQ(FilledSlots().size(), baseIsFull ? 8u : 2u);
        EXPECT_EQ(loot->GetObject().Parent() == nullptr, baseIsFull);
        if (baseIsFull) {
            EXPECT_FALSE(loot->IsKidNapped());
        }
    }
}

TEST_F(Rivals, AThiefKeepsItsLootUntilASlotIsFree) {
    NpcController& thief = Meet(kBaseThief);
    // A reference to the mode's own list: cutting it to one slot and filling that leaves the thief
    // nowhere to put its loot until the slot is emptied below.
    auto& slots = StealModeManager::Current()->botSlotBase;
    slots.resize(1);
    if (!slots[0]->HaveBrainRoot()) Stock(*slots[0]);
    BrainRootController& loot = Stock(PlayerSlot(0));
    UntilCarrying(thief);
    WaitPastOffers(10);
    EXPECT_TRUE(thief.IsWaitingForSlot());
    slots[0]->RemoveBrainRoot();
    UntilCarrying(thief, false);
    EXPECT_EQ(slots[0]->BrainRoot(), &loot);
}

TEST_F(Rivals, ALockedBaseKeepsTheThiefOutUntilTheLockEnds) {
    NpcController& thief = Meet(kBaseThief);
    Stock(PlayerSlot(0));
    // Brings the balance to exactly 400, so the 0 after the purchase proves the price.
    AddCoins(400 - Coins());
    ASSERT_EQ(Walk("#LockBaseButton"), WalkEnd::Popup);
    UntilPopup("LockBasePopup");
    EXPECT_THAT(Texts("LockBasePopup/contentText"), ElementsAre("2 minutes"));
    Tap("LockBasePopup/coinButton");
    const double locked = Time::Now();
    UntilGone("LockBasePopup");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(IsVisible("#LazeLock"));
    EXPECT_THAT(Texts("#LockBaseButton"), ElementsAre("120s"));

    EXPECT_EQ(Walk(At(0, kGateLine - 10)), WalkEnd::Arrived) << "the player walks through the lasers";
    Warp(At(0, kGateLine + 66) + kUp);
    // Looks every quarter of a second, so the end of the lock is known about as closely as the 0.3
    // allowed below. The bound of 130 keeps a lock that never ends from hanging the test.
    while (IsVisible("#LazeLock") && Time::Now() < locked + 130) {
        ASSERT_FALSE(thief.brainRootController);
        WaitPastOffers(0.25f);
    }
    EXPECT_NEAR(Time::Now() - locked, 121, 0.3);
    EXPECT_THAT(Texts("#LockBaseButton"), ElementsAre("Lock Base"));
    UntilCarrying(thief);
}

TEST_F(Rivals, AnAreaThiefQuietlyTakesAFreeBrainrotAndChoosesAgainWhenBeatenToIt) {
    NpcController& thief = Meet(kAreaThief);
    // Once the cooldown has run below zero, the destination is the brainrot that the thief has
    // chosen.
    Until([&] { return thief.cooldown_StealPlayerBrainrot < -0.1f; }, 31, "the theft");
    const Vec3 wanted = thief.agent->Destination();
    for (const auto& brainrot : Find("PlayArea/floor").GetAllInChildren<BrainRootController>()) {
        // Takes the chosen brainrot away before the thief arrives, which must send it to another
        // one.
        if (Distance(brainrot->Position(), wanted) < 0.1f) brainrot->Catch();
    }
    Step();
    EXPECT_GT(Distance(thief.agent->Destination(), wanted), 0.1f);

    UntilCarrying(thief);
    const Ref<BrainRootController> loot = thief.brainRootController;
    EXPECT_THAT(OpenPopups(), testing::Not(Contains("ToastPopup")));
    UntilCarrying(thief, false);
    WaitPastOffers(70);
    EXPECT_TRUE(IsInRivalsSlot(*loot)) << "its lifetime has stopped for good";
}

TEST_F(Rivals, AChaserHuntsThePlayerDownButCannotHurtThroughTheShield) {
    NpcController& chaser = Meet(kChaser, R"({"npc_chasing_attack_times": 5})");
    RequirePlayer().UseShield(30);
    Until([&] { return chaser.IsSwinging(); }, 25, "the swing");
    Wait(2);
    EXPECT_FALSE(RequirePlayer().IsStunned());
    // A blow stopped by the shield does not restart the cooldown, so the chaser can strike again
    // as soon as the shield is gone.
    EXPECT_LT(chaser.cooldown_Chasing, 0);

    RequirePlayer().UseShield(0);
    Until([] { return RequirePlayer().IsStunned(); }, 2, "the blow");
    EXPECT_NEAR(chaser.cooldown_Chasing, 5, 0.1f);
}

TEST_F(Rivals, APlayerWhoIsSlappedInACornerGetsUpAndCanRun) {
    NpcController& chaser = Meet(kChaser, R"({"npc_chasing_attack_times": 0})");
    const Vec3 corner = At(1 - content::steal::kTownHalfWidth, content::steal::kPlayAreaLine + 1);
    Warp(corner);
    chaser.agent->Warp(corner + Vec3(8, 0, 8));
    Until([] { return RequirePlayer().IsStunned(); }, 5, "the blow");
    Until([] { return !RequirePlayer().IsStunned(); }, 4.5f, "the end of the stun");
    EXPECT_EQ(Walk(At(-180, 52), 5), WalkEnd::Arrived);
}

TEST_F(Rivals, ARobbedRivalFollowsThePlayerUntilTheLootIsPlaced) {
    NpcController& rival = Meet(kAreaThief);
    // An event for another base must leave this rival on patrol.
    bus::Publish(Events::PlayerStealBrainRot{rival.IdBase + 1});
    Wait(2);
    EXPECT_EQ(rival.CurrentState(), &rival.patrolState);

    bus::Publish(Events::PlayerStealBrainRot{rival.IdBase});
    Step(2);
    EXPECT_EQ(rival.CurrentState(), &rival.findPlayerState);
    EXPECT_LT(Distance(rival.agent->Destination(), RequirePlayer().Position()), 2);
    // With no player to follow, the rival must get through two frames before the loot is reported
    // as placed.
    rival.player = nullptr;
    rival.isStealPlayerBrainrot = false;
    Step(2);

    bus::Publish(Events::PlayerStealBrainRotDone{rival.IdBase});
    Step();
    EXPECT_EQ(rival.CurrentState(), &rival.idleState);
}

TEST_F(Rivals, OneWhoseTargetSlipsAwayBeforeTheSwingGoesBackToItsPatrol) {
    NpcController& rival = Meet(kAreaThief);
    rival.SwitchState(rival.attackState);
    Step(3);
    EXPECT_EQ(rival.CurrentState(), &rival.patrolState);
}

TEST_F(Rivals, AKnockbackArcsOnceAndEndsWhereThereIsAWayBack) {
    NpcController& rival = Meet(kChaser);
    const Vec3 start = At(-130, 36);
    rival.agent->Warp(start);
    // The upward 50 is dropped and the rest brought to length 1, so the landing is 12 units to the
    // right. The second push comes in mid-flight and changes nothing: a turn towards kForward
    // would miss that spot.
    rival.Knockback({3, 50, 0}, 12);
    Wait(0.14f);
    EXPECT_NEAR(rival.Position().y - start.y, 10, 0.3f);
    rival.Knockback(kForward, 12);
    Wait(0.25f);
    EXPECT_TRUE(rival.IsStunned());
    EXPECT_LT(Distance(rival.Position(), start + kRight * 12.f), 0.3f);
    UntilRecovered(rival);

    rival.Knockback(-kForward, 60);  // Over the hedge, into the park.
    UntilRecovered(rival);
    // The landing place must be on the navigation mesh and have a whole path back, or the rival
    // would be stuck in the park.
    EXPECT_EQ(nav::FindPath(rival.Position(), start).status, nav::PathStatus::Complete);
    EXPECT_TRUE(nav::SamplePosition(rival.Position(), 0.1f));
}

TEST_F(Rivals, EverySlotIsWithinAThiefsReach) {
    NpcController& thief = Meet(kBaseThief);
    const Ref<StealModeManager> mode = StealModeManager::Current();
    for (const auto* slots : {&mode->playerSlotBase, &mode->botSlotBase}) {
        for (const auto& slot : *slots) {
            // The last corner is as near as the path gets to a slot, which may be short of its
            // centre. The gap that is left must be smaller than the thief's reach, at the player's
            // slots and at the rivals' alike.
            const Vec3 end = nav::FindPath(thief.Position(), slot->Position()).corners.back();
            EXPECT_LT(Distance(end, slot->Position()), NpcController::STEAL_DISTANCE) << slot->GetObject().Path();
        }
    }
}

}  // namespace
}  // namespace test
