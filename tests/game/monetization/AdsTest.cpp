/*
 * Checks when each ad format may show, what its callbacks and analytics report, and how failed
 * loads and displays recover. A test edits the remote values first, then calls Boot or Launch,
 * which writes them out for the new run to fetch. Ads are requested through Extensions, and the
 * outcome is read from the two callback counters, the house network and the logged events. Time is
 * stepped by the tests, so waits of minutes are exact and quick.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/MAXManager.h"
#include "game/monetization/MonetizationTest.h"
#include "game/monetization/MonetizeManager.h"

namespace game {
namespace {

using services::AdFormat;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

class AdsTest : public test::MonetizationTest {
protected:
    // Returns a reference into the remote values and creates the entry if it is absent. Edits
    // count from the next Launch. Assigning to it replaces the whole entry, while update() keeps
    // the keys it does not name.
    nlohmann::json& Entry(const char* type) { return remote["ads_monetize"][type]; }

    // Returns whether the ad is on screen right after the request, which is separate from the
    // callbacks: with ads removed it returns false and still adds to `granted`.
    bool TryInterstitial() {
        Extensions::ShowInterstitial(
            *this, "shop", [this] { ++granted; }, [this] { ++refused; });
        return AdOnScreen() == "interstitial";
    }
    bool TryRewarded() {
        Extensions::ShowRewardVideo(
            *this, "gift", [this] { ++granted; }, [this] { ++refused; });
        return AdOnScreen() == "rewarded";
    }

    /// The seconds between the failed loads of a format during the next `seconds`.
    std::vector<float> GapsBetweenFailures(AdFormat format, float seconds) {
        std::vector<float> gaps;
        std::optional<double> last;
        const Handle listener = Network().events[format].loadFailed.Connect(*this, [&](const std::string&) {
            // The first failure only sets the starting point, so n failures give n - 1 gaps.
            if (last) gaps.push_back(static_cast<float>(Time::Now() - *last));
            last = Time::Now();
        });
        RunFor(seconds);
        // The listener refers to the locals above, so it must be stopped before they go out of
        // scope.
        listener.Stop();
        return gaps;
    }

    int granted = 0;
    int refused = 0;
};

// The countdown lasts 3 seconds. Closing at 2.8 runs neither callback, so `refused` stays 0, and
// the success event is logged just for the second ad.
TEST_F(AdsTest, RewardNeedsTheWholeCountdown) {
    Boot();
    ASSERT_TRUE(TryRewarded());
    RunFor(2.8f);
    Tap("adClose");
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(MAXManager::Instance()->isShowingAd);

    ASSERT_TRUE(TryRewarded());
    RunFor(3);
    Tap("adClick");
    Tap("adClose");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_THAT(Events("show_rewarded"), ElementsAre("show_rewarded_ads@gift", "show_rewarded_ads@gift",
                                                     "show_rewarded_ads_click@gift", "show_rewarded_ads_sucess@gift"));
}

TEST_F(AdsTest, RewardGateIsPacedThoughNoShowingConsultsIt) {
    Entry("Reward") = {{"isActive", true}, {"adsScriptActivationTime", 2}, {"cappingTime", 5}};
    Boot();
    MAXManager& ads = *MAXManager::Instance();
    EXPECT_FALSE(ads.IsValidShowReward());
    RunFor(2);
    EXPECT_TRUE(ads.IsValidShowReward());
    ASSERT_TRUE(TryRewarded());
    RunFor(3.1f);
    Tap("adClose");
    RunFor(4);
    // By now 3.1 + 4 = 7.1 seconds have passed since the ad opened, yet the gate is shut: the 5
    // seconds of capping run from the close.
    EXPECT_FALSE(ads.IsValidShowReward());
    RunFor(1);
    EXPECT_TRUE(ads.IsValidShowReward());
}

TEST_F(AdsTest, BannerHidesUnderTheNoAdsSettingWhichClearingTheDataLifts) {
    Entry("AOA") = {{"isActive", true}};
    Boot();
    ASSERT_TRUE(Shown("banner"));
    Extensions::SetRemoveAds(true);
    Extensions::HideBanner();
    Extensions::ShowAOA();
    EXPECT_FALSE(Shown("banner"));
    EXPECT_EQ(AdOnScreen(), "none");

    // Clearing the data also clears the no-ads setting, so the same request now shows an ad.
    MonetizeManager::ClearData();
    Extensions::ShowAOA();
    EXPECT_EQ(AdOnScreen(), "appOpen");
}

TEST_F(AdsTest, RewardIsDroppedWhenItsCallerIsGone) {
    Boot();
    // The popup owns the request and goes away with its scene while the ad is up. The callback
    // captures the test itself, so it would still count if it were run.
    Extensions::ShowRewardVideo(Object::Create("Popup"), "gift", [this] { ++granted; });
    GoTo("Mode");
    RunFor(3);
    Tap("adClose");
    EXPECT_EQ(AdOnScreen(), "none");
    EXPECT_EQ(granted, 0);
}

TEST_F(AdsTest, FullScreenAdTakesAllInputAndHoldsGameTime) {
    Boot();
    Object& screen = Object::Create("Screen");
    screen.Add<ui::Canvas>();
    int heard = 0;
    screen.AddChild("underneath").Add<ui::Button>().onClick.Connect(*this, [&] { ++heard; });
    input::OnBack().Connect(*this, [&] { ++heard; });
    // The press starts before the ad and is released during it, so the ad must also swallow the
    // end of a touch it did not see begin.
    input::PostTouch({1, input::TouchPhase::Down, {600, 300}});
    Step();

    ASSERT_TRUE(TryRewarded());
    const double gameTime = Time::Now();
    input::PostTouch({1, input::TouchPhase::Up, {600, 300}});
    Tap("underneath");
    Extensions::QuickShowAOA();
    RunFor(1);
    EXPECT_EQ(AdOnScreen(), "rewarded");
    EXPECT_EQ(Time::Now(), gameTime);
    // Game time stands still while the scale stays 1, so the hold does not overwrite a scale the
    // game has set.
    EXPECT_EQ(Time::Scale(), 1);

    // Back closes the ad and goes no further: the listener connected above must not hear it.
    input::PostBack();
    Step(2);
    EXPECT_EQ(AdOnScreen(), "none");
    EXPECT_EQ(heard, 0);
    EXPECT_GT(Time::Now(), gameTime);
    // Shows that the button can be reached at this spot, which gives the earlier count of 0 its
    // meaning.
    Tap("underneath");
    EXPECT_EQ(heard, 1);
}

TEST_F(AdsTest, InterstitialsWaitForActivationAndCappingOnRealTimeWithoutAds) {
    Entry("Inter").update({{"adsScriptActivationTime", 30}, {"cappingTime", 45}});
    Boot();
    RunFor(10);
    // Activation is counted from this call, so the 10 seconds before it do not help. Nor do the 20
    // seconds under the rewarded ad, while a time scale of 0 does not stop the count.
    MonetizeManager::Instance()->StartInterScript();
    Time::SetScale(0);
    ASSERT_TRUE(TryRewarded());
    RunFor(20);
    Tap("adClose");
    // Drops the grant of the rewarded ad, leaving the interstitials to be counted alone.
    granted = 0;

    // The first pass tries at 29.5 and 30.5 seconds against the activation time, the second at
    // 44.5 and 45.5 after the close against the capping. Each pass gives one refusal and one
    // grant.
    for (const float wait : {30.f, 45.f}) {
        RunFor(wait - 0.5f);
        EXPECT_FALSE(TryInterstitial()) << wait;
        RunFor(1);
        ASSERT_TRUE(TryInterstitial()) << wait;
        Tap("adClose");
    }
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(refused, 2);

    MonetizeManager::Instance()->StopInterScript();
    EXPECT_TRUE(TryInterstitial()) << "going home ends the capping";
}

TEST_F(AdsTest, InterstitialsStopOnceClicksExceedTheCap) {
    Entry("Inter").update({{"adsScriptActivationTime", 0}, {"cappingTime", 1}, {"adsMax", 1}});
    Boot();
    // With a cap of 1, the first click still leaves room for a second ad. The second click makes 2
    // > 1, and the third request is refused although the capping has passed.
    for (int click = 0; click < 2; ++click) {
        ASSERT_TRUE(TryInterstitial());
        Tap("adClick");
        Tap("adClose");
        RunFor(2);
    }
    EXPECT_FALSE(TryInterstitial());

    // Stopping the script lets one ad through but keeps the click count, so the next request is
    // refused again.
    MonetizeManager::Instance()->StopInterScript();
    ASSERT_TRUE(TryInterstitial());
    Tap("adClose");
    RunFor(2);
    EXPECT_FALSE(TryInterstitial());
}

TEST_F(AdsTest, AppOpenAdWaitsForActivationThenCappingAndStopsAtItsClickCap) {
    Entry("AOA").update({{"adsScriptActivationTime", 30}, {"cappingTime", 60}, {"adsMax", 0}});
    Boot();
    const auto showsAfter = [this](float secondsAway) {
        LeaveAndReturn(secondsAway);
        return AdOnScreen() == "appOpen";
    };
    // Time away adds up over visits: 20 seconds are too few, and 10 more reach the 30 of the
    // activation.
    EXPECT_FALSE(showsAfter(20));
    ASSERT_TRUE(showsAfter(10));
    Tap("adClose");
    EXPECT_FALSE(showsAfter(59));
    // 59 + 2 seconds exceed the capping of 60, so here it is the loading scene that holds the ad
    // back. Returning in the next scene shows it with no further wait.
    GoTo("LoadingScene");
    EXPECT_FALSE(showsAfter(2));
    GoTo("Mode");
    ASSERT_TRUE(showsAfter(0));
    // A cap of 0 allows ads until the first click. After it, not even 600 seconds bring another.
    Tap("adClick");
    Tap("adClose");
    EXPECT_FALSE(showsAfter(600));
    EXPECT_THAT(Events("show_aoa"),
                ElementsAre("show_aoa_ads@HomeScene", "show_aoa_ads_sucess@HomeScene", "show_aoa_ads@GamePlayScene",
                            "show_aoa_ads_click@GamePlayScene", "show_aoa_ads_sucess@GamePlayScene"));
}

TEST_F(AdsTest, BannerStartsAtHomeAndRectangleGoesWithoutItsPopup) {
    Boot("LoadingScene");
    EXPECT_FALSE(Shown("banner"));
    GoTo("HomeScene");
    Tap("adClick");
    GoTo("Mode");
    EXPECT_TRUE(Shown("banner"));
    EXPECT_THAT(Events("show_banner"), ElementsAre("show_banner_ads@HomeScene", "show_banner_ads_click@HomeScene"));

    Time::SetScale(0);
    Extensions::ShowMREC();
    // A repeated request keeps the one rectangle and logs no second event. Its time to live runs
    // on game time: it outlasts 3 seconds at scale 0 and is gone within 1.1 at scale 1.
    Extensions::ShowMREC();
    RunFor(3);
    EXPECT_TRUE(Shown("mediumRectangle"));
    EXPECT_THAT(Events("show_mrec"), ElementsAre("show_mrec_ads@GamePlayScene"));
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_FALSE(Shown("mediumRectangle"));
}

TEST_F(AdsTest, OnlyRewardedAdsShowByDefaultInReviewModeAndWithoutEntries) {
    const nlohmann::json allOn = remote;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"review", [this] { remote["disable_ads_for_review_app_version"] = options.appVersion; }},
        {"no entries", [this] { remote["ads_monetize"] = nlohmann::json::object(); }},
        {"shipped", [this] { options.remoteConfig.clear(); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        remote = allOn;
        arrange();
        Boot();
        RunFor(15);
        Extensions::ShowMREC();
        LeaveAndReturn(100);
        EXPECT_FALSE(TryInterstitial());
        EXPECT_EQ(AdOnScreen(), "none");
        EXPECT_FALSE(Shown("banner") || Shown("mediumRectangle"));
        EXPECT_TRUE(TryRewarded());
    }
}

TEST_F(AdsTest, NoAdsSettingGrantsAtOnceAndShowsNothing) {
    // Set before Launch, so the setting has to survive the restart.
    Extensions::SetRemoveAds(true);
    Launch();
    // The banner fails at first and can load only once home is open. That late load must not put
    // it on screen either.
    Network().failLoads[AdFormat::Banner] = true;
    Step(10);
    GoTo("HomeScene");
    Network().failLoads[AdFormat::Banner] = false;
    RunFor(15);

    TryRewarded();
    EXPECT_FALSE(Extensions::ShowInterstitial(*this, "shop", [this] { ++granted; }));
    Extensions::ShowMREC();
    Extensions::QuickShowAOA();
    LeaveAndReturn(100);
    // One grant comes from the rewarded request and one from the interstitial, both without an ad.
    EXPECT_EQ(granted, 2);
    EXPECT_THAT(Events("show_"), IsEmpty());

    Extensions::SetRemoveAds(false);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinuteAndStartOverAfterASuccess) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(NameOf(format));
        Launch();
        // Launch has not stepped the run yet, so even the first load fails.
        Network().failLoads[format] = true;
        // The wait doubles from 2 up to 64 seconds. These gaps add up to 190, and the next would
        // end at 254, outside the 200 listened to.
        EXPECT_THAT(GapsBetweenFailures(format, 200), Pointwise(FloatNear(0.1f), {2, 4, 8, 16, 32, 64, 64}));

        Network().failLoads[format] = false;
        // No wait is longer than 64 seconds, so the pending retry falls within this time and
        // succeeds.
        RunFor(64);
        ASSERT_TRUE(Network().IsReady(format));
        Network().failLoads[format] = true;
        Network().Load(format, "unit");
        // 2 + 4 = 6 seconds fit into 7. A wait still at 64 would give no gap at all.
        EXPECT_THAT(GapsBetweenFailures(format, 7), Pointwise(FloatNear(0.1f), {2, 4}));
    }
}

TEST_F(AdsTest, BannerLoadsAreRetriedEveryFiveSecondsAndRectangleLoadsNever) {
    Launch();
    Network().failLoads[AdFormat::Banner] = Network().failLoads[AdFormat::MediumRectangle] = true;
    // Failures come at about 0, 5 and 10 seconds, which makes two gaps. The next try, near 15,
    // falls in the 5 seconds run below.
    EXPECT_THAT(GapsBetweenFailures(AdFormat::Banner, 12), Pointwise(FloatNear(0.1f), {5, 5}));
    GoTo("HomeScene");
    Network().failLoads = {};
    RunFor(5);
    EXPECT_TRUE(Shown("banner"));
    EXPECT_FALSE(Network().IsReady(AdFormat::MediumRectangle));
}

TEST_F(AdsTest, FailedDisplayLeavesNoAdShowingAndLoadsAgain) {
    Boot();
    const std::pair<AdFormat, std::function<void()>> cases[] = {
        {AdFormat::Interstitial, [this] { Extensions::QuickShowInterstitial(*this, "shop"); }},
        {AdFormat::Rewarded, [this] { TryRewarded(); }},
        {AdFormat::AppOpen, Extensions::QuickShowAOA},
    };
    for (const auto& [format, show] : cases) {
        SCOPED_TRACE(NameOf(format));
        Network().failDisplays[format] = true;
        show();
        // The flag is set by the request itself, before the failure is known, so the failure has
        // to clear it again.
        EXPECT_TRUE(MAXManager::Instance()->isShowingAd);
        Step(3);
        EXPECT_FALSE(MAXManager::Instance()->isShowingAd);
        EXPECT_TRUE(Network().IsReady(format));
    }
    EXPECT_EQ(granted, 0);
}

TEST_F(AdsTest, RequestThatThrowsIsLoggedAndGrantsNothing) {
    Boot();
    log::Settings().enabled = true;
    std::vector<std::string> errors;
    log::Settings().onLine.Connect(*this, [&errors](log::Level level, const std::string& line) {
        if (level == log::Level::Error) errors.push_back(line);
    });
    // With the manager gone, a request throws inside Extensions. Each one logs two errors, its own
    // name and then the reason, and runs neither callback.
    MAXManager::Instance()->GetObject().Destroy();
    Step();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(TryRewarded());
    EXPECT_FALSE(TryInterstitial());
    ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, ElementsAre("Show RV Ads: gift", HasSubstr("reference to nothing"), "Show Inter Ads: shop",
                                    HasSubstr("reference to nothing")));
    EXPECT_EQ(granted + refused, 0);
}

}  // namespace
}  // namespace game
