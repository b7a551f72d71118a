/*
 * Plays the game with ads switched on by their own remote config and checks what the player sees:
 * a banner at home, a rectangle that leaves with its popup, and a toast when no rewarded ad can be
 * had.
 */
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "game/monetization/Extensions.h"
#include "services/Providers.h"
#include "services/local/HouseAdNetwork.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace harness;
using testing::Contains;

class AdsPlaythroughTest : public test::GameTest, public Referable {
protected:
    AdsPlaythroughTest() {
        // The path has to be set before `Restart`, so that the restarted game runs with it.
        settings.game.remoteConfig = App().AssetPath("remote-config.ads.json");
        Restart();
    }
};

TEST_F(AdsPlaythroughTest, BannerShowsAtHomeAndRectangleStaysWithItsPopup) {
    ReachHome();
    UntilVisible("banner/panel", 1);
    OpenSamplePopup("WarningPopup");
    UntilPopup("WarningPopup");
    Time::SetScale(1);  // Lets the routine that hides forgotten rectangles run.
    Wait(3);
    EXPECT_TRUE(IsVisible("mediumRectangle/panel"));
    Back();
    UntilGone("mediumRectangle", 2);
}

TEST_F(AdsPlaythroughTest, RewardedRequestWithNoAdReadyShowsAToast) {
    // Set before home is reached, so rewarded loads from then on fail. The cast throws if the
    // provider is another network.
    dynamic_cast<services::HouseAdNetwork&>(*services::TheProviders().ads).failLoads[services::AdFormat::Rewarded] =
        true;
    ReachHome();
    // Stays empty until a callback runs, so "failed" also proves that the failure callback was
    // called.
    std::string outcome;
    Extensions::ShowRewardVideo(
        *this, "gift", [&] { outcome = "rewarded"; }, [&] { outcome = "failed"; });
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("Ads are not available yet!"));
    EXPECT_EQ(outcome, "failed");
}

}  // namespace
}  // namespace game
