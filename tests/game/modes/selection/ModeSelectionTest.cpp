/*
 * Plays the game from its home screen and checks how mode cards are ordered, badged, locked and
 * started, and how gates inside one mode lead to another. Remote values must be in place before
 * the cards are built, so tests that need them restart with them first and then call ReachHome.
 * Choosing a card or entering a gate changes the selected mode, and the coin balance is saved and
 * loaded around that change. Several tests kill and restart the game to tell what was stored from
 * what was only in memory.
 */
#include "content/world/ModeGate.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModeManager.h"
#include "game/modes/selection/UIGameMode.h"
#include "game/modes/selection/UiPreGamePlay.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace game;
using namespace ::testing;
using input::TouchPhase;

constexpr GameMode kMain = GameMode::DontWakeBrainrot, kEscape = GameMode::EscapeTsunamiForBrainrots;

class ModeSelectionTest : public GameTest {
protected:
    static UiPreGamePlay& Screen() { return *scenes::Find<UiPreGamePlay>(); }
    static GameMode Selected() { return GameModeManager::Instance()->gameModeSelected; }
    std::string Analytics() const { return ReadFile(DataFolder() + "/analytics.jsonl"); }

    /// "name:badge", from left to right on the screen.
    static std::vector<std::string> Cards() {
        std::vector<Object*> cards = FindAll("#UIGameMode");
        // Sorting by pixel gives the order the player sees, whatever order FindAll returns.
        // PixelOf has to find a position for each card, as its result is dereferenced.
        std::ranges::sort(cards, {}, [](const Object* card) { return PixelOf(*card)->x; });
        std::vector<std::string> shown;
        for (const Object* card : cards) {
            shown.push_back(card->name + ":" + card->Require<UIGameMode>().iconPopular->sprite.key);
        }
        return shown;
    }

    void EnterGateTo(GameMode mode) {
        // The gate is built where the player stands, so the mode change needs no walking.
        Build([mode] { content::AddModeGate(RequirePlayer().Position(), 0, mode); });
        UntilScene(ToString(mode), 3);
    }
};

// FindTheBrainrot3 has no entry and lands between -1 and 2. Of the two cards at 2,
// EscapeTsunamiForBrainrots comes first. Badge names are case-sensitive: "Hot" gives badges/hot,
// while "hot" gives an empty key, just as a missing entry does.
TEST_F(ModeSelectionTest, RemoteSettingsOrderAndBadgeTheCards) {
    RestartWithRemoteValues(R"({"minigames": {
        "DontWakeBrainrot": {"position": 7, "popularity": "New"},
        "EscapeTsunamiForBrainrots": {"position": 2, "popularity": "MostPlayed"},
        "FindTheBrainrot1": {"position": 2, "popularity": "Hot"},
        "FindTheBrainrot2": {"position": -1, "popularity": "hot"}}})");
    ReachHome();
    EXPECT_THAT(Cards(),
                ElementsAre("FindTheBrainrot2:", "FindTheBrainrot3:", "EscapeTsunamiForBrainrots:badges/most_played",
                            "FindTheBrainrot1:badges/hot", "DontWakeBrainrot:badges/new"));
    EXPECT_THAT(FindAll("btnUnlock"), IsEmpty());
    // What stands in for the artwork is not drawn under it.
    EXPECT_EQ(FindAll("thumb").size(), 5u);
    EXPECT_THAT(FindAll("reviewFace"), IsEmpty());
}

TEST_F(ModeSelectionTest, ALockedCardOpensForGoodThroughAWholeAd) {
    RestartWithRemoteValues(
        R"({"minigames": {"DontWakeBrainrot": {"isLock": true}, "FindTheBrainrot1": {"isLock": true}}})");
    // A stored 2 does not count as an unlock: this card keeps its unlock button, even after the
    // restart.
    Preferences::SetInt("UNLOCK_MINIGAME_FindTheBrainrot1", 2);
    ReachHome();
    EXPECT_THROW(Tap("DontWakeBrainrot/btnSelect"), Failure);

    Tap("DontWakeBrainrot/btnUnlock");
    // One second into the ad both cards are still locked, because the unlock waits for the ad to
    // finish.
    Wait(1);
    EXPECT_EQ(FindAll("btnUnlock").size(), 2u);
    WatchAd();
    EXPECT_THAT(FindAll("DontWakeBrainrot/btnUnlock"), IsEmpty());
    EXPECT_THAT(Analytics(), HasSubstr("unlock_minigame_DontWakeBrainrot"));

    KillAndRestart();
    ReachHome();
    EXPECT_TRUE(IsVisible("FindTheBrainrot1/btnUnlock"));
    Play(kMain);
}

TEST_F(ModeSelectionTest, WithoutTheRemoteServiceOnlyEarnedUnlocksCount) {
    ReachHome();
    // Stored before the scene loads again, so that the rebuilt cards find it. Without the service
    // a card is locked unless its stored value is 1: five cards less this one leave four unlock
    // buttons.
    Preferences::SetInt("UNLOCK_MINIGAME_FindTheBrainrot3", 1);
    FireBaseHandle::Instance()->GetObject().Destroy();
    scenes::Load("HomeScene");
    Step(2);
    ReachHome();
    EXPECT_EQ(FindAll("btnUnlock").size(), 4u);
    EXPECT_THAT(FindAll("FindTheBrainrot3/btnUnlock"), IsEmpty());
    EXPECT_THAT(FindAll("thumb"), IsEmpty());
    EXPECT_FALSE(IsVisible("skinShopButton"));
}

TEST_F(ModeSelectionTest, ReviewModeHidesTheArtworkAndTheShopButStillPlays) {
    RestartWithRemoteValues(R"({"disable_ads_for_review_app_version": "1.0.0"})");
    ReachHome();
    EXPECT_THAT(FindAll("thumb"), IsEmpty());
    EXPECT_EQ(FindAll("reviewFace").size(), 5u);
    EXPECT_FALSE(Screen().bg->IsEnabled());
    EXPECT_FALSE(IsVisible("skinShopButton"));
    Play(kMain);
    EXPECT_FALSE(IsVisible("skinShopButton"));
}

TEST_F(ModeSelectionTest, TheFirstChoiceIsFinalAndLoadsBehindACoverThatTakesEveryFinger) {
    ReachHome();
    // Mode names are case-sensitive. A wrong one throws without using up the choice, since the tap
    // below still starts a mode.
    EXPECT_THROW(Screen().OnClickPlay("dontwakebrainrot"), std::exception);
    const Vec2 shop = *PixelOf(Find("skinShopButton"));
    // This finger goes down before the cover exists and lifts after it appears. The cover has to
    // drop that press as well, or the shop would open over the load.
    Touch(1, TouchPhase::Down, shop);
    Tap("DontWakeBrainrot/btnSelect");
    Touch(1, TouchPhase::Up, shop);
    EXPECT_THROW(Tap("skinShopButton"), Failure);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(IsVisible("btnSelect"));
    EXPECT_EQ(Screen().bg->sprite.key, "backgrounds/steal");

    // Calls the handler directly, because the cover blocks a real tap. The second choice must
    // change neither the selected mode nor the analytics.
    Screen().OnClickPlay("FindTheBrainrot1");
    // Held apart from the screen, which cannot be looked up once its scene is gone. The reference
    // turns false along with the image, which ends the loop and leaves lastFill at the last value
    // seen.
    const auto bar = Screen().imageProgress;
    float lastFill = 0;
    Until([&] {
        if (bar) lastFill = bar->fillAmount;
        return !bar;
    });
    EXPECT_EQ(lastFill, 1);
    EXPECT_EQ(scenes::ActiveName(), "DontWakeBrainrot");
    EXPECT_EQ(Selected(), kMain);
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("select_mode_dontwake"), Not(HasSubstr("select_mode_find"))));
}

TEST_F(ModeSelectionTest, ACardSavesHomesBalanceAndAPauseDuringTheLoadKeepsItOutOfTheNewMode) {
    Play(kEscape);
    const int64_t escapeCoins = Coins();
    GoHome();
    Play(kMain);
    GoHome();
    AddCoins(5000);
    const int64_t mainCoins = Coins();

    Tap("EscapeTsunamiForBrainrots/btnSelect");
    // The old balance is still in memory while the new mode is already chosen. If the pause saved
    // it under the new mode, EscapeTsunamiForBrainrots would come back with the 5000 coins added
    // at home.
    Pause();
    KillAndRestart();
    Play(kEscape);
    EXPECT_EQ(Coins(), escapeCoins);
    GoHome();
    Play(kMain);
    EXPECT_EQ(Coins(), mainCoins);
}

TEST_F(ModeSelectionTest, GatesSaveTheModeTheyLeaveAndKeepTheBalancesApart) {
    Play(kEscape);
    AddCoins(70);
    const int64_t escapeCoins = Coins();
    EnterGateTo(kMain);
    EXPECT_EQ(Selected(), kMain);
    // A first visit starts from this mode's own 200 coins, not from the balance carried through
    // the gate.
    EXPECT_EQ(Coins(), 200);
    AddCoins(5000);

    // A find map borrows the balance, and never writes it back.
    EnterGateTo(GameMode::FindTheBrainrot1);
    EXPECT_EQ(Coins(), 5200);
    // Makes 5201 in the find map. The 5200 read after the restart shows that this coin was dropped
    // and that the gate had saved the mode it left.
    AddCoins(1);
    EnterGateTo(kEscape);
    EXPECT_EQ(Coins(), escapeCoins);

    KillAndRestart();
    Play(kMain);
    EXPECT_EQ(Coins(), 5200);
}

TEST_F(ModeSelectionTest, CardsFitEveryScreenAndStayClearOfTheBanner) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        settings.screenSize = size;
        Restart();
        ReachHome();
        // The banner's height is in canvas units, so it is scaled by screen pixels per canvas unit
        // before being compared with pixel rectangles.
        const float bannerTop = services::kBannerSize.y * size.y / ui::SizeOf(Screen().GetObject()).y;
        for (const auto& part : Screen().btns->GetAllInChildren<ui::Image>()) {
            const Rect rect = *ui::ScreenRect(part->GetObject());
            EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= size.x && rect.min.y >= bannerTop) << part->GetObject().Path();
        }
    }
}

}  // namespace
}  // namespace test
