/*
 * Checks the bases of the steal mode: how they are laid out, the rivals that belong to them, the
 * unlocking of floors and the basement, and the slots in which brainrots stand and earn. Play()
 * brings up the mode with its rivals, while PlayAlone() serves the tests that look at the player's
 * own base. Unlocks are checked in the scene and in the saved data alike, since the two have to
 * agree.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/world/base/BaseController.h"
#include "game/world/base/BaseManager.h"
#include "game/world/base/BaseUnlocks.h"
#include "game/world/base/FloorController.h"
#include "game/world/base/LadderController.h"
#include "game/world/npc/NpcController.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class BaseTest : public StealTest {
protected:
    static PlayerDataController& Data() { return ServiceLocator::Resolve<PlayerDataController>(); }

    // Takes a brainrot from the first slot found in the base, filling that slot if it is empty,
    // and ends with the player carrying it. A failed ASSERT leaves only this helper; the calling
    // test goes on.
    void Rob(const char* base) {
        auto& slot = *Find(base).GetInChildren<SlotController>();
        if (!slot.HaveBrainRoot()) slot.SpawnBrainRootForSlotNpc();
        Walk(slot.GetObject());
        Tap(slot.stealButton->GetObject());
        WatchAd();
        ASSERT_TRUE(RequirePlayer().IsCarrying());
    }
};

TEST_F(BaseTest, FiveNamedBasesOfThreeFloorsStandInARowAndOnlyThePlayersTakesWhatIsCarriedHome) {
    Play(GameMode::DontWakeBrainrot);
    const std::vector<Object*> bases = FindAll("#BaseController");
    ASSERT_EQ(bases.size(), 5u);
    std::set<std::string> names;
    for (const Object* base : bases) {
        SCOPED_TRACE(base->Path());
        // Inactive objects are included because floors that have not been bought are switched off.
        const auto floors = base->GetAllInChildren<FloorController>(Inactive::Include);
        ASSERT_EQ(floors.size(), 3u);
        for (const auto& floor : floors) {
            EXPECT_GE(floor->GetObject().GetAllInChildren<SlotController>(Inactive::Include).size(), 8u);
        }
        EXPECT_FALSE(base->GetAllInChildren<LadderController>(Inactive::Include).empty());
        EXPECT_TRUE(Find(base->Path() + "/Floor1/BasementDoor").IsUnder(*base));
        EXPECT_TRUE(Find(base->Path() + "/Floor1/YourBaseText").IsUnder(*base));
        // A set drops duplicates, so five names at the end mean that no two bases share one.
        names.insert(base->Require<BaseController>().YourBaseText->text);
        // Only the player's own base, Base0, can be extended at the stairs.
        EXPECT_EQ(base->Get<BaseUnlockFloor>() != nullptr, base->name == "Base0");
        const auto* upgrade = base->GetInChildren<UpgradeBaseController>(Inactive::Include);
        ASSERT_TRUE(upgrade);
        EXPECT_FALSE(upgrade->GetObject().IsActive()) << "floors are bought at the stairs";
    }
    EXPECT_EQ(names.size(), 5u) << "each has its own name";
    const std::vector<Object*> homeGates = FindAll("@GateBase");
    ASSERT_EQ(homeGates.size(), 1u);
    EXPECT_TRUE(homeGates[0]->IsUnder(Find("Bases/Base0")));
}

TEST_F(BaseTest, EachRivalBaseHasItsRivalAndEveryJobIsTaken) {
    Play(GameMode::DontWakeBrainrot);
    std::multiset<int> bases;
    int chasers = 0, baseThieves = 0, areaThieves = 0;
    for (const Object* object : FindAll("#NpcController")) {
        const auto& rival = object->Require<NpcController>();
        // A multiset keeps duplicates, so two rivals on one base, or a base without one, would
        // both show. Base 0 belongs to the player and has none.
        bases.insert(rival.IdBase);
        chasers += rival.isChasePlayer;
        // A rival that takes from the player's base and from the area counts as an area thief
        // only. Chasing is counted apart and may go together with either job.
        baseThieves += rival.isStealPlayerBrainrot && !rival.isStealAreaBrainrot;
        areaThieves += rival.isStealPlayerBrainrot && rival.isStealAreaBrainrot;
    }
    EXPECT_EQ(bases, (std::multiset<int>{1, 2, 3, 4}));
    EXPECT_GE(chasers, 1);
    EXPECT_GE(baseThieves, 1);
    EXPECT_GE(areaThieves, 1);
}

TEST_F(BaseTest, ARivalDoesNotHuntForEverAfterLootThatWasLostOnTheWay) {
    Play(GameMode::DontWakeBrainrot);
    const auto& first = Find("Rival1").Require<NpcController>();
    const auto& second = Find("Rival2").Require<NpcController>();
    RequirePlayer().UseShield(100);
    Rob("Base1");
    Tap("dropButton");
    // Dropping the loot does not calm its owner at once: the first rival still counts as robbed.
    EXPECT_TRUE(first.BeStolen());
    Rob("Base2");
    EXPECT_TRUE(second.BeStolen());
    // Bringing home the loot from Base2 must settle both cases, including the one whose brainrot
    // was lost on the way.
    CarryHome();
    EXPECT_FALSE(first.BeStolen());
    EXPECT_FALSE(second.BeStolen());
}

TEST_F(BaseTest, TheUpgradeButtonOpensTheSecondFloorForNothingAndNoMore) {
    PlayAlone();
    // The button is inactive in normal play, so the test switches it on itself.
    Find("Base0").Require<BaseController>().upgradeButton->SetActive(true);
    Walk(GameSingleton::Instance()->baseManager->GetDoorPoint(0)->Position() + kForward * 55.f);
    Look(0, 10);
    Step(2);
    // Slot 8 lies on the second floor: it is off before the purchase and on after it.
    EXPECT_FALSE(PlayerSlot(8).IsActive());

    Tap("Base0/UpgradeBase/unlockButton");
    EXPECT_TRUE(PlayerSlot(8).IsActive());
    // Level 2 is the limit for this button. The second tap brings a message, and the level and the
    // 200 coins stay as they are.
    Tap("Base0/UpgradeBase/unlockButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("Your Level Has Reached The Limit"));
    EXPECT_EQ(Data().LevelBase(), 2);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(BaseTest, TheBasementIsNeverOfferedButItsDoorFollowsTheSave) {
    PlayAlone();
    Walk("Base0/Basement");
    EXPECT_FALSE(IsVisible("unlockButton"));
    const Object& door = Find("Base0/BasementDoor");
    // The save is changed before the event goes out, so that a listener that looks it up already
    // finds the tunnel unlocked.
    Data().SetUnlockTunnel(true);
    bus::Publish(Events::UnlockTunnelEvent{});
    EXPECT_FALSE(door.IsActive());
    EXPECT_TRUE(Find("Base1/BasementDoor").IsActive());
}

TEST_F(BaseTest, ASavedSlotShowsItsCoinsAtOnceAndKeepsThemWhenItsBrainrotIsPickedUp) {
    PlayAlone();
    SlotController& slot = PlayerSlot(2);
    // Source index 3 stands for Gold, and saving the slot again must give back the same 3.
    slot.LoadSlot({.Coins = 777, .IdBrainRot = 1, .Level = 2, .IndexSource = 3, .HasFireMutation = true});
    EXPECT_EQ(slot.CoinCollect->text, "777");
    EXPECT_EQ(slot.BrainRoot()->Config().Source, BrainRootSource::Gold);
    EXPECT_EQ(slot.SaveSlot()->IndexSource, 3);

    // With a brainrot already in hand the pick-up is refused; once it is dropped, the same click
    // works.
    Steal(SpawnBrainrot(RequirePlayer().Position()));
    slot.ShowButton(RequirePlayer());
    slot.OnClickPickUpButton();
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("Can't Pickup"));
    Tap("dropButton");
    slot.OnClickPickUpButton();
    EXPECT_FALSE(slot.SaveSlot());
    // The slot is empty now but keeps its coins. The check is for at least 777, as the slot may
    // have earned more in the meantime.
    EXPECT_GE(slot.UncollectedCoins(), 777);
}

TEST_F(BaseTest, ABrainrotCanWalkToItsStandAndOffersNoButtonsUntilItIsThere) {
    PlayAlone();
    SlotController& slot = PlayerSlot(0);
    slot.SetBrainRootToSlot(SpawnBrainrot(slot.Position()));
    Object& brainrot = slot.BrainRoot()->GetObject();
    // Puts the brainrot 10 units in front of its stand, to give it a way to walk.
    brainrot.SetPosition(slot.BrainRootPoition->Position() + kForward * 10.f);
    slot.MoveBrainrotToSlot();
    Wait(1.2f);
    // Half of the 10 units are covered after 1.2 seconds, so the whole walk takes about 2.4 and is
    // over at the later check, 2.5 seconds in.
    EXPECT_NEAR(Distance(brainrot.Position(), slot.BrainRootPoition->Position()), 5, 0.3f);
    // On the way it faces where it is going, back towards the stand; on arrival it turns to the
    // direction of the slot.
    EXPECT_LT(brainrot.Forward().z, -0.99f);
    slot.ShowButton(RequirePlayer());
    EXPECT_FALSE(slot.UICanvasButton->IsActive());

    Wait(1.3f);
    EXPECT_LT(Distance(brainrot.Position(), slot.BrainRootPoition->Position()), 0.01f);
    EXPECT_NEAR(DeltaAngle(brainrot.Yaw(), slot.GetObject().Yaw()), 0, 0.1f);
    slot.ShowButton(RequirePlayer());
    EXPECT_TRUE(slot.UICanvasButton->IsActive());
}

}  // namespace
}  // namespace test
