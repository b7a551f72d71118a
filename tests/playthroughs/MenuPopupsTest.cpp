/*
 * Opens the menu popups over a running game and checks what they show, what they change and how
 * they leave the game behind. A popup sets the time scale to 0 and its closing must bring it back
 * to 1, so many tests end on that check. Settings, purchases and rebuilds are followed by a kill,
 * which leaves only what was saved at the moment of the action. Remote values are given through a
 * restart, before the map is entered.
 */
#include <fmt/core.h>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/Events.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/world/GameController.h"
#include "support/StealTest.h"

namespace game {
namespace {

using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Referable lets the fixture itself be passed as the subscriber on the event bus.
class MenuPopupsTest : public test::StealTest, public Referable {
protected:
    void OpenRebuild() {
        OpenSamplePopup("RebuildPopup");
        UntilPopup("RebuildPopup");
    }
    void ExpectToast(const std::string& text) {
        UntilPopup("ToastPopup");
        EXPECT_THAT(Texts("ToastPopup"), Contains(text));
        // Waits the toast out, so that the next check cannot take this one for its own.
        UntilGone("ToastPopup");
    }
};

TEST_F(MenuPopupsTest, EachPausesAndResumesHoweverItIsClosed) {
    PlayAlone();
    for (const std::string popup :
         {"SkinShopPopup", "GearPopup", "CollectionPopup", "SettingPopup", "RebuildPopup", "AdBonusTimePopup"}) {
        // The last two ways are the awkward ones: closing while the popup is still appearing, and
        // pressing back again while it is already leaving. Neither may leave the game paused or
        // keep the popup open.
        enum class Closing { ByItsButton, ByTheBackButton, BeforeItHasFinishedShowing, TwiceByTheBackButton };
        for (const Closing closing : {Closing::ByItsButton, Closing::ByTheBackButton,
                                      Closing::BeforeItHasFinishedShowing, Closing::TwiceByTheBackButton}) {
            SCOPED_TRACE(fmt::format("{}, closing {}", popup, static_cast<int>(closing)));
            OpenSamplePopup(popup);
            if (closing != Closing::BeforeItHasFinishedShowing) UntilPopup(popup);
            // One frame is enough for the pause, even when the popup has not finished showing.
            Step();
            EXPECT_EQ(Time::Scale(), 0);
            if (closing == Closing::ByItsButton) {
                // The bonus popup is left through its claim button here, the others through their
                // close button.
                Tap(popup == "AdBonusTimePopup" ? "claimButton" : "closeButton");
            } else {
                Back();
            }
            if (closing == Closing::TwiceByTheBackButton) Back();
            UntilGone(popup, 1);
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

TEST_F(MenuPopupsTest, ClosingAListAsksForAnInterstitial) {
    // No time needs to pass between ads, and ten are allowed, so each of the three popups can
    // bring its own.
    RestartWithRemoteValues(R"({"ads_monetize": {"Inter": {"isActive": true, "adsMax": 10, "cappingTime": 0}}})");
    PlayAlone();
    for (const char* popup : {"SkinShopPopup", "GearPopup", "CollectionPopup"}) {
        SCOPED_TRACE(popup);
        OpenSamplePopup(popup);
        Wait(5);
        // No ad may come while the list is open; it is the closing that asks for one.
        ASSERT_FALSE(FullScreenAd());
        Back();
        Wait(0.5f);
        ASSERT_EQ(FullScreenAd(), services::AdFormat::Interstitial);
        WatchAd();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(MenuPopupsTest, CollectionShowsWhatWasBroughtHomeUnderItsVariant) {
    PlayAlone();
    Steal(SpawnBrainrot(GameController::playerPositionBegin + Vec3(0, 0, -60)));
    CarryHome();
    // The first entry of the default source is expected to be the one just brought home, so its
    // income at level 1 is what the list must show.
    const auto& first = ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsBySource({}).at(0);
    OpenFromBar("collectionButton", "CollectionPopup");
    EXPECT_THAT(Texts("processCollectedText"), ElementsAre("1/44"));
    EXPECT_THAT(Texts("scroller"), ElementsAre(fmt::format("{}/s", first.levelConfigs.Row(1).MoneyPerSecond)));
    // Of the first four cells one is now open and three are locked. Under the gold filter all four
    // are locked, because each variant is counted by itself.
    EXPECT_THAT(FindAll("Cell 0 to 3/lockView"), SizeIs(3));

    const Object& picture = Find("information/visual");
    Wait(0.3f);
    Tap(*picture.Parent()->Parent());
    Wait(0.1f);
    // The time scale is 0 here, so an animation that ran on game time would stand still.
    EXPECT_GT(picture.LocalScale().x, 0.45f) << "it swells although the game is paused";

    Tap("goldButton");
    EXPECT_THAT(Texts("processCollectedText"), ElementsAre("0/44"));
    EXPECT_THAT(FindAll("Cell 0 to 3/lockView"), SizeIs(4));
    EXPECT_EQ(Find("hideVisual").Require<ui::Image>().sprite.finish, "gold");
    Tap("frozenButton");
    EXPECT_THAT(Texts("processCollectedText"), ElementsAre("0/44"));
    EXPECT_EQ(Find("hideVisual").Require<ui::Image>().sprite.finish, "");
}

TEST_F(MenuPopupsTest, CollectionOnAFindMapCountsTheFindsUnderEveryFilter) {
    Play(GameMode::FindTheBrainrot1);
    FindTheBrainrotManager& hunt = *FindTheBrainrotManager::Instance();
    const auto& tables = ServiceLocator::Resolve<BrainRootDataController>();
    // The find is reported straight to the manager, without a walk to it. It is a gold one, so the
    // two filters below differ in their cells.
    hunt.OnCollect(*tables.GetBrainRootConfig(BrainRootSource::Gold, 2), [](bool) {});
    OpenFromBar("collectionButton", "CollectionPopup");
    for (const auto& [filter, found] : {std::pair{"normalButton", 0}, {"goldButton", 1}}) {
        Tap(filter);
        // Unlike at home, the count covers all finds whatever the filter: 1 under both. Only the
        // cells follow the filter, with no open cell under normal and one under gold.
        EXPECT_THAT(Texts("processCollectedText"), ElementsAre(fmt::format("1/{}", hunt.allBrainrot)));
        EXPECT_THAT(FindAll("Cell 0 to 3/information"), SizeIs(found));
        EXPECT_THAT(Texts("scroller"), IsEmpty());
    }
}

TEST_F(MenuPopupsTest, SettingsMuteAtOnceAndComeBackWithoutPublishing) {
    PlayAlone();
    OpenFromBar("settingButton", "SettingPopup");
    EXPECT_FALSE(IsVisible("btnHome"));
    // Sound is tapped once and ends off; music is tapped twice and ends on again. The kill below
    // follows directly, so each tap must have saved its setting.
    for (const char* toggle : {"soundToggle", "musicToggle", "musicToggle"}) Tap(toggle);
    EXPECT_TRUE(Sounds().EffectsMuted());
    EXPECT_FALSE(Sounds().MusicMuted());

    KillAndRestart();
    PlayAlone();
    int published = 0;
    // Subscribed before the popup is opened again, to catch anything published while the toggles
    // are set to their saved state. Setting them must not look like a tap by the player.
    bus::Subscribe<ToggleSoundEvent>(*this, [&published] { ++published; });
    Tap("settingButton");
    // Looked at right after the tap, while the popup is still appearing, when its toggles must not
    // react yet.
    EXPECT_FALSE(Find("soundToggle").Require<ui::Toggle>().interactable);
    UntilPopup("SettingPopup");
    EXPECT_FALSE(Find("soundToggle").Require<ui::Toggle>().IsOn());
    EXPECT_TRUE(Find("musicToggle").Require<ui::Toggle>().IsOn());
    EXPECT_EQ(published, 0);
    Tap("musicToggle");
    EXPECT_TRUE(Sounds().MusicMuted());
}

TEST_F(MenuPopupsTest, TheHiddenHomeButtonSavesAndLeavesTimeRunning) {
    PlayAlone();
    AddCoins(4321 - Coins());
    OpenFromBar("settingButton", "SettingPopup");
    // The button is hidden on this map, so it is switched on by hand to reach what it does. The
    // popup has stopped time, and leaving through it must start time again.
    Find("SettingPopup").Find("btnHome")->SetActive(true);
    Tap("btnHome");
    UntilScene("HomeScene");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Coins(), 4321);
}

TEST_F(MenuPopupsTest, RebuildEmptiesTheBaseRaisesTheIncomeAndSurvivesACrash) {
    // Measures a slot's income over ten seconds. The player is moved away first, since standing on
    // the slot would collect the coins, and the short wait lets that settle before the first
    // reading.
    const auto tenSecondsOf = [this](const SlotController& slot) {
        Warp(GameController::playerPositionBegin);
        WaitPastOffers(1.5f);
        const int64_t before = slot.UncollectedCoins();
        WaitPastOffers(10);
        return slot.UncollectedCoins() - before;
    };
    const auto fill = [this](size_t index) -> SlotController& {
        PlayerSlot(index).LoadSlot({.IdBrainRot = 20});
        return PlayerSlot(index);
    };
    PlayAlone();
    const auto rows = ServiceLocator::Resolve<RebuildDataController>().GetRebuildDatas();
    // Raising the level stores the second floor, and the event opens it in the running scene. Only
    // then can slot 8, the first one upstairs, be filled.
    ServiceLocator::Resolve<PlayerDataController>().SetLevelBase(2);
    bus::Publish(Events::UnlockFloorEvent{});
    fill(8);
    const int64_t incomeBefore = tenSecondsOf(fill(0));
    GameController::Instance()->SaveGame();
    ASSERT_THAT(FilledSlots(), SizeIs(2));

    // Half of the limit is too little, and also gives round figures to check: 50K of 100K, and a
    // bar filled to 0.5.
    AddCoins(rows[0].limit / 2 - Coins());
    OpenRebuild();
    EXPECT_THAT(Texts("RebuildPopup"), IsSupersetOf({"x1.4", "x25.7K", "50K / 100K"}));
    EXPECT_FLOAT_EQ(Find("processImage").Require<ui::Image>().fillAmount, 0.5f);
    Tap("RebuildPopup/rebuildButton");
    ExpectToast("No Have Coins to Rebuild");
    AddCoins(rows[0].limit);
    Tap("RebuildPopup/rebuildButton");
    EXPECT_THAT(FilledSlots(), IsEmpty());

    KillAndRestart();
    PlayAlone();
    EXPECT_THAT(FilledSlots(), IsEmpty());
    // The balance is replaced, not reduced: the 150,000 held before the rebuild give way to the
    // sum in the next row.
    EXPECT_EQ(Coins(), rows[1].moneyReceived);
    EXPECT_EQ(ServiceLocator::Resolve<PlayerDataController>().LevelBase(), 1);
    // The income should grow by the ratio of the two multipliers. If they are 1.2 and 1.4, then
    // 1200 in ten seconds becomes 1400. The tolerance of 10 allows for where the payments fall in
    // the measured time.
    EXPECT_NEAR(tenSecondsOf(fill(0)), incomeBefore * rows[1].multiplier / rows[0].multiplier, 10);
    // Slot 8 cannot be seen while its floor is closed, so the floor is opened again to look for a
    // leftover in it.
    ServiceLocator::Resolve<PlayerDataController>().SetLevelBase(2);
    Restart();
    PlayAlone();
    EXPECT_FALSE(PlayerSlot(8).HaveBrainRoot()) << "the closed floor was emptied too";
}

/// Whether the rebuild happens on a find map, rather than at home.
class RebuildAwayTest : public MenuPopupsTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, RebuildAwayTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAFindMap" : "AtHome"; });

TEST_P(RebuildAwayTest, EmptiesTheSavedBaseTooAndSurvivesACrash) {
    PlayAlone();
    const auto rows = ServiceLocator::Resolve<RebuildDataController>().GetRebuildDatas();
    ServiceLocator::Resolve<PlayerDataController>().SetLevelBase(2);
    bus::Publish(Events::UnlockFloorEvent{});
    for (const size_t slot : {0, 8}) PlayerSlot(slot).LoadSlot({.IdBrainRot = 20});
    GameController::Instance()->SaveGame();
    // Leaves the steal map, so its slots no longer exist when the rebuild happens. The base must
    // then be emptied in the save itself, on both floors, and the kill proves that it was written.
    GoHome();
    if (GetParam()) Play(GameMode::FindTheBrainrot1);
    AddCoins(rows[0].limit - Coins());
    OpenRebuild();
    Tap("RebuildPopup/rebuildButton");
    UntilGone("RebuildPopup");

    KillAndRestart();
    PlayAlone();
    EXPECT_THAT(FilledSlots(), IsEmpty());
    EXPECT_EQ(Coins(), rows[1].moneyReceived);
    EXPECT_EQ(ServiceLocator::Resolve<PlayerDataController>().LevelBase(), 1);
    EXPECT_EQ(ServiceLocator::Resolve<RebuildDataController>().LevelRebuild(), 2);
}

TEST_F(MenuPopupsTest, RebuildStopsAtTheLastLevel) {
    PlayAlone();
    auto& data = ServiceLocator::Resolve<RebuildDataController>();
    // Levels count from 1, so the number of rows is also the last level. The coins are plentiful,
    // which leaves the level as the only reason to refuse.
    data.SetLevelRebuild(data.GetRebuildDatas().size());
    AddCoins(2'000'000'000 - Coins());
    OpenRebuild();
    EXPECT_THAT(Texts("RebuildPopup"), IsSupersetOf({"x...", "x...", "---"}));
    Tap("RebuildPopup/rebuildButton");
    ExpectToast("Limit of Rebuild");
    EXPECT_EQ(Coins(), 2'000'000'000);
}

TEST_F(MenuPopupsTest, BonusComesRoundPaysEachOfferOnceAndWraps) {
    RestartWithRemoteValues(R"({"time_show_online_time_reward_popup": 4})");
    PlayAlone();
    // Four offers and then the first again, to show the wrap.
    for (const int amount : {20'000, 30'000, 40'000, 50'000, 20'000}) {
        UntilPopup("AdBonusTimePopup", 7);
        EXPECT_THAT(TextsOf(*Find("highLightObj").Parent()), Contains(std::to_string(amount)));
        const int64_t before = Coins();
        const bool tripled = amount == 40'000;
        if (tripled) {
            Tap("claimX3Button");
            UntilVisible("adClose");
            // The ad is closed before its end, so nothing is paid, and the popup must stay open
            // for a second try.
            Tap("adClose");
            Wait(1);
            EXPECT_EQ(Coins(), before);
            Tap("claimX3Button");
            WatchAd();
        } else {
            Tap("claimButton");
        }
        // A second press on an offer already paid, sent straight to the button because a tap might
        // no longer reach it. It must add nothing: 40,000 tripled stays at 120,000.
        Find("claimButton").Require<ui::Button>().onPointerUp.Emit();
        EXPECT_EQ(Coins() - before, tripled ? 3 * amount : amount);
        EXPECT_THAT(FindAll("#CoinCollectFx"), SizeIs(testing::Gt(0)));
        UntilGone("AdBonusTimePopup");
    }
    UntilPopup("AdBonusTimePopup", 7);
    // The offer after the wrap is 30,000. It is declined with the back button, and the same amount
    // must come next, not 40,000.
    Back();
    UntilGone("AdBonusTimePopup");
    UntilPopup("AdBonusTimePopup", 7);
    EXPECT_THAT(TextsOf(*Find("highLightObj").Parent()), Contains("30000")) << "a declined offer comes again";
}

}  // namespace
}  // namespace game
