/*
 * Plays through the bar that lies over the home scene and the game modes: which parts show where,
 * the coin counter and its flying coins, the boosts, the search progress and the conversion
 * between screen and world points. Most checks go through names of objects on screen, after real
 * taps and waits. Hud() reaches the view through the game singleton where a test has to call it
 * directly.
 */
#include "engine/audio/SoundManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSingleton.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/screens/home/CoinFxSpawner.h"
#include "game/screens/home/HomeUIController.h"
#include "game/screens/home/HomeViewController.h"
#include "game/screens/home/UIWorldPositionHelper.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace game;
using namespace ::testing;

class HomeViewTest : public GameTest, public Referable {
protected:
    static HomeViewController& Hud() { return *GameSingleton::Instance()->homeViewController; }
    // std::stoi reads the leading digits only, so this holds while the counter shows a plain
    // number. "2.5B" would come out as 2, and large balances are therefore compared as text.
    static int ShownCoins() { return std::stoi(Texts("moneyText").at(0)); }

    // Returns the names in the order of the list below, not in screen order. Expected lists must
    // keep that order to compare equal.
    static std::vector<std::string> ShownParts() {
        std::vector<std::string> shown;
        for (const std::string name :
             {"settingButton", "skinShopButton", "homeButton", "gearButton", "collectionButton", "rebuildButton",
              "dropButton", "displayCoins", "spawnButton", "flyBoostButton", "findBoostButton", "progressFind",
              "handTUT", "txtCooldownJectpack", "notice"}) {
            if (IsVisible("HomeView/" + name)) shown.push_back(name);
        }
        return shown;
    }

    /// Keeps the timed gift away.
    void PlayFindMap() {
        RestartWithRemoteValues(R"({"time_show_free_gift_popup_find_mode": 600})");
        Play(GameMode::FindTheBrainrot1);
    }
};

TEST_F(HomeViewTest, EachSceneShowsItsOwnButtons) {
    using Names = std::vector<std::string>;
    const Names atHome{"settingButton", "skinShopButton"};
    const Names inEveryMode{"settingButton", "skinShopButton", "homeButton", "gearButton", "collectionButton"};
    const std::pair<GameMode, Names> extras[] = {
        {GameMode::DontWakeBrainrot, {"displayCoins"}},
        {GameMode::EscapeTsunamiForBrainrots, {"displayCoins"}},
        {GameMode::FindTheBrainrot1, {"spawnButton", "flyBoostButton", "findBoostButton", "progressFind"}}};
    // The pair is copied, not referenced, because `expected` is extended in the body.
    for (auto [mode, expected] : extras) {
        SCOPED_TRACE(ToString(mode));
        Play(mode);
        // The common buttons go in front, as ShownParts() lists them before the extras.
        expected.insert(expected.begin(), inEveryMode.begin(), inEveryMode.end());
        EXPECT_EQ(ShownParts(), expected);
        GoHome();
        EXPECT_EQ(ShownParts(), atHome);
    }
}

TEST_F(HomeViewTest, ButtonsOpenTheirPopupsAndBackNeverClosesTheBar) {
    Play(GameMode::DontWakeBrainrot);
    for (const auto& [button, popup] : {std::pair{"settingButton", "SettingPopup"},
                                        {"skinShopButton", "SkinShopPopup"},
                                        {"gearButton", "GearPopup"},
                                        {"collectionButton", "CollectionPopup"}}) {
        Tap(std::string("HomeView/") + button);
        UntilPopup(popup, 2);
        Back();
        UntilGone(popup, 2);
    }
    // With no popup left to close, Back has nothing to act on and must leave the bar and the mode
    // alone.
    Back();
    Wait(1);
    EXPECT_TRUE(IsVisible("homeButton"));
}

TEST_F(HomeViewTest, GoingHomeSavesTheBalanceExceptFromAFindMap) {
    for (const GameMode mode : {GameMode::DontWakeBrainrot, GameMode::FindTheBrainrot1}) {
        Play(mode);
        AddCoins(55);
        GoHome();
        // The same number fits both rounds: the first saves 200 + 55 = 255, and the 55 coins from
        // the find map are not added to it, or the second would give 310.
        EXPECT_EQ(Coins(), 255) << ToString(mode);
    }
}

TEST_F(HomeViewTest, CounterRollsOnFromTheNumberShownEvenWhileTheGameStandsStill) {
    Play(GameMode::DontWakeBrainrot);
    EXPECT_EQ(ShownCoins(), 200);
    // The counter has to roll on real time, since popups and pauses stop the game clock.
    Time::SetScale(0);
    AddCoins(700);
    Wait(0.2f);
    const int midway = ShownCoins();
    // The target is 900, so the roll must be under way but not finished.
    EXPECT_THAT(midway, AllOf(Gt(450), Lt(650)));
    AddCoins(-800);
    Step(2);
    // The new target is 100. The roll must start again from the number on screen: a jump to 900
    // first, or straight to 100, would both fall outside this narrow band.
    EXPECT_THAT(ShownCoins(), AllOf(Lt(midway), Gt(midway - 80)));
    Wait(1);
    EXPECT_EQ(ShownCoins(), 100);

    // Brings the balance to exactly 2,500,000,000, which is more than a signed 32-bit integer can
    // hold.
    AddCoins(2'499'999'900);
    Wait(1.1f);
    EXPECT_THAT(Texts("moneyText"), ElementsAre("2.5B"));
}

TEST_F(HomeViewTest, ASprayWaitsOutAPauseThenLandsOnTheCounterAndItsCoinsAreReused) {
    Play(GameMode::DontWakeBrainrot);
    const Vec2 from{300, 200}, counter = *PixelOf(Find("displayCoins/icon"));
    Time::SetScale(0);
    Step();
    CoinFxSpawner::Instance()->SpawnCoins(from, Hud().GetScenePosCoin());
    Wait(1);
    const std::vector<Object*> coins = FindAll("#CoinCollectFx");
    ASSERT_EQ(coins.size(), 10u);
    Vec2 last = *PixelOf(*coins[0]);
    // A second of real time has passed, yet the coin is still where it was sprayed, because the
    // spray follows the game clock.
    EXPECT_LT(Length(last - from), 1);

    Time::SetScale(1);
    Until(
        [&] {
            // The position is taken only while the coin is active, so `last` ends as the place
            // where it was seen just before it was put away.
            if (coins[0]->IsActive()) last = *PixelOf(*coins[0]);
            return FindAll("#CoinCollectFx").empty();
        },
        2);
    EXPECT_LT(Length(last - counter), 5);
    CoinFxSpawner::Instance()->SpawnCoins(from, counter);
    // The very same ten objects return, in whatever order, so the spawner takes them from a pool
    // and does not create new ones.
    EXPECT_THAT(FindAll("#CoinCollectFx"), UnorderedElementsAreArray(coins));
}

TEST_F(HomeViewTest, AJetpackFlightCountsDownOnItsButtonAndASecondOneStartsOver) {
    PlayFindMap();
    std::vector<bool> flights;
    auto& boosts = FindTheBrainrotManager::Instance()->OnUsingBoost;
    // Connected before the first tap, so that the list also records the start of the first flight.
    boosts.Connect(*this, [&](BoosterType, bool on) { flights.push_back(on); });
    Tap("flyBoostButton");
    WatchAd();
    EXPECT_THAT(Texts("txtCooldownJectpack"), ElementsAre("15s"));
    Wait(10);
    EXPECT_THAT(Texts("txtCooldownJectpack"), ElementsAre("5s"));
    // Presses and releases on one spot. While a flight is running this must not bring up another
    // ad.
    Drag(*PixelOf(Find("flyBoostButton")), *PixelOf(Find("flyBoostButton")));
    EXPECT_FALSE(FullScreenAd());

    // Starts a second flight with about 5 seconds of the first left. The end must move to 15
    // seconds from now: nothing after 14.5, then a single stop. Had the old timer gone on, a stop
    // would have come in between.
    boosts.Emit(BoosterType::Jectpack, true);
    Wait(14.5f);
    EXPECT_THAT(flights, ElementsAre(true, true));
    Wait(1);
    EXPECT_THAT(flights, ElementsAre(true, true, false));
    EXPECT_FALSE(IsVisible("txtCooldownJectpack"));
    // After the flight the button has to work again, and WatchAd() needs the ad it opens.
    Tap("flyBoostButton");
    WatchAd();
}

TEST_F(HomeViewTest, RespawnTakesThePlayerBackAndPutsTheHandAway) {
    PlayFindMap();
    const Vec3 start = RequirePlayer().Position();
    Warp(start + kUp * 30.f);
    // Switched on by hand, so that the tap has a hand to put away.
    Hud().handTUT->SetActive(true);
    Tap("spawnButton");
    EXPECT_LT(Distance(RequirePlayer().Position(), start), 3);
    EXPECT_FALSE(IsVisible("handTUT"));
    EXPECT_THAT(ReadFile(DataFolder() + "/analytics.jsonl"), HasSubstr("spawn_click"));
}

TEST_F(HomeViewTest, QuickProgressUpdatesShareOneFlourishAndTheNoticeFades) {
    PlayFindMap();
    Wait(1);
    EXPECT_THAT(Texts("txtProgressFind"),
                ElementsAre("0/" + std::to_string(FindTheBrainrotManager::Instance()->allBrainrot)));
    int stars = 0;
    // Counts how often the star sound starts, as a measure of how many flourishes were played.
    Sounds().onPlay.Connect(
        *this, [&](const Voice& voice) { stars += voice.clip == FindTheBrainrotManager::Instance()->starEffectSound; });
    Hud().UpdateProgressFindMode();
    Wait(0.3f);
    // Comes 0.3 seconds after the first update, while its flourish is still running, and must join
    // it.
    Hud().UpdateProgressFindMode();
    Hud().OnShowNotiFindMode(Sprite::FromModel("brainrots/toasty"));
    Wait(0.6f);
    EXPECT_EQ(stars, 1);
    EXPECT_TRUE(Hud().findVfx->IsPlaying());
    // Overlapping updates must not leave the text enlarged; it has to be back at its normal size.
    EXPECT_EQ(Hud().txtProgressFind->GetObject().LocalScale(), Vec3(1));
    EXPECT_TRUE(IsVisible("iconBrainrot"));
    // The notice is still there 0.6 seconds after it was shown and has to be gone after 2.1.
    Wait(1.5f);
    EXPECT_FALSE(IsVisible("iconBrainrot"));
}

TEST_F(HomeViewTest, TheViewManagerSwitchesTheBarOffAndOnAgain) {
    Play(GameMode::DontWakeBrainrot);
    const auto shown = ShownParts();
    UIViewManager::Instance()->ActiveView(false);
    Step();
    EXPECT_THAT(ShownParts(), IsEmpty());
    UIViewManager::Instance()->ActiveView(true);
    Step();
    EXPECT_EQ(ShownParts(), shown);
    // Being visible is not enough: the bar must also react to taps again.
    OpenFromBar("gearButton", "GearPopup");
}

TEST_F(HomeViewTest, APointBehindAButtonIsSeenInTheMiddleOfThatButton) {
    Play(GameMode::DontWakeBrainrot);
    const Object &home = Find("homeButton"), &settings = Find("settingButton");
    const Object& behind = Object::Create("behind", UIWorldPositionHelper::UiToWorld(&home, 12));
    const Object& eye = Camera::Main()->GetObject();
    // The 12 is the depth along the camera's view direction, not the straight distance to the eye,
    // hence the dot product.
    EXPECT_NEAR(glm::dot(behind.Position() - eye.Position(), eye.Forward()), 12, 0.01f);
    EXPECT_LT(Length(UIWorldPositionHelper::WorldToUi(&behind, &home)), 1);
    // The result is measured from the middle of the element passed in. The same point is near zero
    // for the home button and 160 units to the side for the settings button.
    EXPECT_LT(Length(UIWorldPositionHelper::WorldToUi(&behind, &settings) - Vec2(-160, 0)), 1);
    // Without a target the answer is zero, so callers may pass null.
    EXPECT_EQ(UIWorldPositionHelper::WorldToUi(nullptr, &home), Vec2(0));
}

}  // namespace
}  // namespace test
