/*
 * Plays the steal mode from end to end: taking brainrots, carrying them home, earning, upgrading,
 * selling, robbing rivals and buying a floor. The tests act as a player would, by walking and
 * tapping, and then compare coins, slots, events and visible buttons with what the tables and the
 * rules call for. Many sums start from the 200 coins of a new game. Where saving matters, the game
 * is restarted or killed, and the same values are read again from the fresh run.
 */
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "game/core/Events.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/steal/DontWeakBrainrotManager.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class MainRoad : public StealTest {
protected:
    // Needs the manager's instance and a player, so a steal map must already be loaded by Play or
    // PlayAlone.
    static BrainRootController& NearestCommon() {
        const Ref<PlayAreaController> area = DontWeakBrainrotManager::Instance()->playAreaController;
        return *Ref(area->GetNearestTutorialBrainRoot(RequirePlayer().Position()));
    }
};

TEST_F(MainRoad, StealCarryCollectUpgradeAndFindItAllAfterARestart) {
    Play(GameMode::DontWakeBrainrot);
    std::vector<std::string> heard;
    // Connected before the first walk, so that the footsteps are heard too. The list is compared
    // as a superset, since other sounds may play in between.
    Sounds().onPlay.Connect(RequirePlayer(), [&heard](const Voice& voice) { heard.push_back(voice.clip.key); });
    Wait(2.5f);
    const Ref<Object> pointedAt = LineDirectionSystem::Instance()->Target();
    EXPECT_TRUE(pointedAt && pointedAt->Get<BrainRootController>());

    BrainRootController& brainrot = NearestCommon();
    Steal(brainrot);
    EXPECT_FLOAT_EQ(RequirePlayer().moveSpeed, 18);
    EXPECT_TRUE(IsVisible("dropButton"));
    SlotController& slot = CarryHome();
    EXPECT_FLOAT_EQ(RequirePlayer().moveSpeed, 30);
    EXPECT_FALSE(IsVisible("dropButton"));

    Wait(3.2f);
    Walk(slot.GetObject());
    // Income arrives in whole payments of one second each. At 5 a second, a wait of 3.2 seconds
    // gives at least 15, and perhaps 20 with the walk, but not 17. The 200 subtracted are the
    // coins the game began with.
    const int64_t collected = Coins() - 200;
    EXPECT_GE(collected, 3 * brainrot.MoneyPerSecond());
    EXPECT_EQ(collected % brainrot.MoneyPerSecond(), 0);

    const int level = brainrot.Level;
    // The cost of an upgrade stands in the row of the level it leads to, not of the level it
    // starts from. It is read before the tap, because the tap changes Level.
    const int64_t cost = brainrot.Config().levelConfigs.Row(level + 1).upgradeCost;
    const int id = brainrot.Config().ID;
    UntilVisible("upgradeButton");
    EXPECT_TRUE(IsVisible("handTutorial"));
    Tap("upgradeButton");
    const int64_t balance = 200 + collected - cost;
    EXPECT_EQ(Coins(), balance);
    EXPECT_THAT(heard, IsSupersetOf({"footstep", "catch", "explode", "collect_coin", "upgrade"}));

    GoHome();
    Restart();
    Play(GameMode::DontWakeBrainrot);
    EXPECT_EQ(Coins(), balance);
    ASSERT_EQ(FilledSlots().size(), 1u);
    EXPECT_EQ(FilledSlots()[0].IdBrainRot, id);
    EXPECT_EQ(FilledSlots()[0].Level, level + 1);
    EXPECT_TRUE(ServiceLocator::Resolve<BrainRootDataController>().GetBrainRotIsCollected(BrainRootSource::Normal, id));
}

TEST_F(MainRoad, UpgradesAreRefusedWithAReasonAndASalePaysThePriceOfThePlacing) {
    PlayAlone();
    SlotController& slot = PlayerSlot(0);
    BrainRootController& brainrot = Stock(slot);
    const LevelBrainRootData& levels = brainrot.Config().levelConfigs;
    // Read before the upgrades below, since the sale is expected to pay for the level at which the
    // brainrot was placed, not for the one it has reached.
    const int64_t price = levels.Row(brainrot.Level).SellPrice;
    Walk(slot.GetObject());

    AddCoins(-Coins());
    Tap("upgradeButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("No Have Coins to Upgrade"));
    UntilGone("ToastPopup");

    AddCoins(1'000'000'000'000);
    // The counter starts from a copy of the level and runs one tap past the last upgrade. From
    // level 1 with a maximum of 5 there are five taps: four upgrade, and the fifth is refused with
    // the toast checked below.
    for (int level = brainrot.Level; level <= levels.MaxLevel(); ++level) Tap("upgradeButton");
    EXPECT_EQ(brainrot.Level, levels.MaxLevel());
    EXPECT_THAT(Texts("upgradeButton"), Contains("Max Level"));
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("Limit to Upgrade"));

    const int64_t before = Coins();
    Tap("sellButton");
    // The cast drops the fraction: a price of 7 becomes 8.4 and pays 8.
    EXPECT_EQ(Coins(), before + static_cast<int64_t>(price * 1.2f)) << "the first rebuild level multiplies by 1.2";
    EXPECT_THAT(FilledSlots(), IsEmpty());
    EXPECT_FALSE(IsVisible("sellButton"));
}

TEST_F(MainRoad, OnlyFreeHandsAreOfferedABrainrot) {
    PlayAlone();
    const Vec3 place = NearestCommon().Position();
    // The two stand 3 apart, 1.5 to either side of the same place, so both are within reach when
    // the player walks to one. What changes later is then due to the player's hands and not to the
    // distance.
    BrainRootController& taken = SpawnBrainrot(place + Vec3(1.5f, 0, 0));
    BrainRootController& beside = SpawnBrainrot(place - Vec3(1.5f, 0, 0));
    const auto offered = [this](const BrainRootController& brainrot) {
        return IsVisible(brainrot.stealButton->GetObject());
    };
    Walk(taken.GetObject());
    Step(2);
    ASSERT_TRUE(offered(beside));
    Steal(taken);
    // The buttons follow the player's state a little later, so frames must pass before they are
    // looked at.
    Step(2);
    EXPECT_FALSE(offered(beside));

    Tap("dropButton");
    Step(2);
    EXPECT_FALSE(RequirePlayer().IsCarrying());
    EXPECT_TRUE(offered(taken));
    EXPECT_TRUE(offered(beside));

    // No frame passes between the stun and the tap, so the button is still there to be pressed.
    // This way the press itself must be refused, and only afterwards is the offer seen to vanish.
    RequirePlayer().StartStun();
    Tap(beside.stealButton->GetObject());
    Step(2);
    EXPECT_FALSE(RequirePlayer().IsCarrying()) << "a player who is knocked down takes nothing";
    EXPECT_FALSE(offered(beside));
}

TEST_F(MainRoad, ARivalIsRobbedForAnAd) {
    PlayAlone();
    std::vector<int> robbed, settled;
    RequirePlayer().Subscribe<Events::PlayerStealBrainRot>([&](const auto& event) { robbed.push_back(event.IdBase); });
    RequirePlayer().Subscribe<Events::PlayerStealBrainRotDone>(
        [&](const auto& event) { settled.push_back(event.IdBase); });
    const auto& slots = StealModeManager::Current()->botSlotBase;
    // Rivals may start with empty slots. Both are filled here, one to be robbed and one to be
    // refused.
    for (const size_t index : {0, 1}) {
        if (!slots[index]->HaveBrainRoot()) slots[index]->SpawnBrainRootForSlotNpc();
    }
    const int id = slots[0]->BrainRoot()->Config().ID;

    Walk(slots[0]->GetObject());
    EXPECT_EQ(Coins(), 200) << "a rival's coins cannot be collected";
    Tap("stealButton");
    WatchAd();
    EXPECT_TRUE(RequirePlayer().IsCarrying());
    EXPECT_FALSE(slots[0]->HaveBrainRoot());

    // The first haul is still in the player's hands, so this ad is watched for nothing: the rival
    // keeps its brainrot and a toast says why.
    Walk(slots[1]->GetObject());
    Tap("stealButton");
    WatchAd();
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("Can't ROB"));
    EXPECT_TRUE(slots[1]->HaveBrainRoot());

    EXPECT_EQ(CarryHome().BrainRoot()->Config().ID, id);
    // One entry in each list shows that the refused robbery published neither event. The 1 is the
    // base robbed, not the brainrot.
    EXPECT_THAT(robbed, ElementsAre(1));
    EXPECT_THAT(settled, ElementsAre(1));

    // The slot empties while the ad runs.
    Walk(slots[1]->GetObject());
    Tap("stealButton");
    slots[1]->RemoveBrainRoot();
    WatchAd();
    EXPECT_FALSE(RequirePlayer().IsCarrying());
}

TEST_F(MainRoad, ASlotOnANewlyBoughtFloorSurvivesAPauseAndAKill) {
    PlayAlone();
    // Eight brainrots fill the ground floor, so the ninth stays in the player's hands on the way
    // through the base until a floor is bought.
    for (size_t index = 0; index < 8; ++index) Stock(PlayerSlot(index));
    Steal(NearestCommon());
    Walk("Base0/Stair1");
    EXPECT_TRUE(RequirePlayer().IsCarrying()) << "the base is full";

    AddCoins(200'000);
    const int64_t before = Coins();
    Tap("unlockButton");
    UntilPopup("WarningPopup");
    Tap("WarningPopup/agreeButton");
    UntilGone("WarningPopup");
    EXPECT_EQ(Coins(), before - 200'000);

    SlotController& upstairs = CarryHome();
    EXPECT_EQ(upstairs.GetIdFloor(), 1);
    ASSERT_EQ(Walk(upstairs.GetObject()), WalkEnd::Arrived);
    // Arriving is not enough, as a player below the slot could be near it too. The height shows
    // that the stairs were really climbed.
    EXPECT_NEAR(RequirePlayer().Position().y, upstairs.Position().y, 0.5f);

    // The pause is the last chance to save before the kill. What it wrote is compared with what
    // comes back.
    Pause();
    const SaveDataSlots saved = FilledSlots();
    const int64_t balance = Coins();
    KillAndRestart();
    PlayAlone();
    // Slots go on earning, so their coins may have grown since the save. They are zeroed in a copy
    // to compare the rest exactly, and the first slot's coins are checked apart as no less than
    // before.
    const auto withoutCoins = [](SaveDataSlots slots) {
        for (SaveDataSlot& slot : slots) slot.Coins = 0;
        return slots;
    };
    ASSERT_EQ(saved.size(), 9u);
    EXPECT_EQ(withoutCoins(FilledSlots()), withoutCoins(saved));
    EXPECT_GE(FilledSlots()[0].Coins, saved[0].Coins);
    EXPECT_EQ(Coins(), balance);
}

TEST_F(MainRoad, AFloorIsSavedWithItsPayment) {
    PlayAlone();
    AddCoins(200'000);
    // The pause saves the 200,000 coins before they are spent. Nothing pauses after the purchase,
    // so the floor and the payment must be saved by the purchase itself. Had neither been, the old
    // balance of 200,200 would come back with the floor still closed.
    Pause();
    Resume();
    Walk("Base0/Stair1");
    Tap("unlockButton");
    UntilPopup("WarningPopup");
    Tap("WarningPopup/agreeButton");
    UntilGone("WarningPopup");
    KillAndRestart();
    PlayAlone();
    EXPECT_EQ(ServiceLocator::Resolve<PlayerDataController>().LevelBase(), 2);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(MainRoad, ALadderLeadsToAnUpperFloor) {
    PlayAlone();
    // The ladder's place on the ground, raised to the player's own height, so that the approach
    // starts on the level where the player stands.
    const Vec3 foot = Flat(Find("Base1/Floor2/Ladder").Position()) + kUp * RequirePlayer().Position().y;
    Walk(foot - kForward * 6.f);
    Look(0, 20);
    // The stick stays pushed from here on: the same push walks to the ladder, climbs it and steps
    // off at the top. Being more than 5 past the foot in z means that the player has left the
    // ladder.
    Stick({0, 1});
    Until([] { return RequirePlayer().IsClimbing(); }, 2, "the ladder");
    Until([&] { return RequirePlayer().Position().z > foot.z + 5; }, 4, "the top");
    EXPECT_NEAR(RequirePlayer().Position().y, Find("Base1/Floor2").Position().y, 0.5f);
}

TEST_F(MainRoad, NobodyWalksInUnderTheStairsFromTheRoomBesideTheirHead) {
    // From the basement's room, the player once walked in under the first stairs, where the camera came down on them.
    PlayAlone();
    const Vec3 door = Find("Base1/Floor1/BasementDoor").Position();
    Warp(door + kForward * 6.f + kUp * 0.4f);
    Look(270, 10);
    Stick({0, 1});
    // Two seconds at the walking speed of 30 would carry the player some 60 units, so stopping
    // within 6.5 of the door means that a wall is in the way.
    Wait(2);
    Stick({0, 0});
    EXPECT_GT(RequirePlayer().Position().x, door.x - 6.5f) << "the wall under the head of the stairs";
}

}  // namespace
}  // namespace test
