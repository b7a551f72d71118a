/*
 * Drives the cheat buttons and the loading artwork, which remote values switch by naming an app
 * version. SwitchOn restarts the game, so a test starts again from the loading screen after it.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using namespace harness;

class CheatPanelTest : public test::GameTest {
protected:
    /// Restarts with the shipped remote values, this one naming the running version.
    void SwitchOn(const std::string& key) {
        RestartWithRemoteValues("{\"" + key + "\": \"" + settings.game.appVersion + "\"}");
    }
};

TEST_F(CheatPanelTest, ButtonsAreHarmlessOnTheLoadingScreen) {
    SwitchOn("enable_cheat_version");
    UntilVisible("cheatButton");
    for (const char* button : {"cheatButton", "addCoinButton", "hideUiButton", "showUiButton"}) Tap(button);
    ReachHome();
    UntilVisible("cheatButton", 1);
}

TEST_F(CheatPanelTest, HidesTheButtonBarWhoseCounterStillFollowsTheCoins) {
    SwitchOn("enable_cheat_version");
    Play(GameMode::DontWakeBrainrot);
    // The second coin tap comes after the bar was hidden, as both must count.
    for (const char* button : {"cheatButton", "hideUiButton", "addCoinButton", "addCoinButton"}) Tap(button);
    EXPECT_FALSE(IsVisible("homeButton"));
    Tap("showUiButton");
    Wait(1.1f);
    EXPECT_THAT(Texts("moneyText"), testing::ElementsAre("20M"));

    KillAndRestart();
    Play(GameMode::DontWakeBrainrot);
    // Reads the exact balance after a kill: the label's 20M had rounded away the last 200, and the
    // coins must have been saved.
    EXPECT_EQ(Coins(), 20'000'200);
}

TEST_F(CheatPanelTest, LoadingArtworkFadesInExceptInReviewMode) {
    Wait(1);
    EXPECT_TRUE(IsVisible("marcher/icon"));
    SwitchOn("disable_ads_for_review_app_version");
    Wait(1);
    EXPECT_FALSE(IsVisible("marcher/icon"));
}

}  // namespace
}  // namespace game
