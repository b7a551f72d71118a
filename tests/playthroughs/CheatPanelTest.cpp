#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace harness;

class CheatPanelTest : public test::GameTest {
protected:
    /// Restarts with the shipped remote values, this one naming the running version.
    void SwitchOn(const char* key) {
        auto values = nlohmann::json::parse(test::ReadFile(App().AssetPath("remote-config.json")));
        values[key] = settings.game.appVersion;
        RestartWithRemoteValues(values.dump());
    }
};

TEST_F(CheatPanelTest, ButtonsAreHarmlessOnTheLoadingScreen) {
    SwitchOn("enable_cheat_version");
    UntilVisible("cheatButton");
    for (const char* button : {"cheatButton", "addCoinButton", "hideUiButton", "showUiButton"}) Tap(button);
    ReachHome();
    UntilVisible("cheatButton", 1);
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
