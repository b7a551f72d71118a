/*
 * Checks how analytics, attribution, consent and the in-game tools start up and depend on one
 * another. Boot() serves where the normal start is wanted. Where a provider has to misbehave, the
 * test calls Launch(), alters the local provider and only then steps on, because the services come
 * up during those steps. Results are read from the JSON lines the local providers write and from
 * the objects shown on screen.
 */
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monetization/AttributionHelpers.h"
#include "game/monetization/ConsentControllers.h"
#include "game/monetization/DebugConsole.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/MonetizationTest.h"
#include "services/Providers.h"
#include "services/local/EventFiles.h"
#include "services/local/LocalConsent.h"

namespace game {
namespace {

using nlohmann::json;
using services::TheProviders;
using testing::ElementsAre;

using ServicesTest = test::MonetizationTest;

TEST_F(ServicesTest, EventsAreDroppedUntilAnalyticsIsUp) {
    Launch();
    TrackingHandle::SendEvent("test_early");
    Step(10);
    TrackingHandle::SendEvent("test_late", {{"placement", "a \"quoted\"\nplace"}});
    // The early event is missing for good: it is dropped, not queued. Quotes and line breaks in a
    // parameter come back unchanged from the file.
    EXPECT_THAT(Events("test_"), ElementsAre("test_late@a \"quoted\"\nplace"));

    // Both functions take the event name alone. An event without parameters is still written with
    // an empty object, so readers of the file can rely on the field.
    for (const auto send : {TrackingHandle::ShowRewardVideo, TrackingHandle::ShowInterVideo}) send("bare");
    EXPECT_EQ(Lines("analytics.jsonl").back()["parameters"], json::object());
    EXPECT_EQ(std::ranges::count(Lines("analytics.jsonl"), "bare", [](json line) { return line["event"]; }), 2);
    AdjustHelper::LogAdjust("token");
    EXPECT_EQ(Lines("attribution.jsonl").back()["event"], "token");
}

TEST_F(ServicesTest, PaidImpressionsReachAnalyticsAndAttribution) {
    Boot();
    App().systemLanguage = "German";
    Extensions::ShowRewardVideo(*this, "gift", {});
    Step(2);

    // An impression without a placement is reported to analytics as "default", while attribution
    // leaves the field out, as the first revenue entry below shows.
    EXPECT_THAT(Events("ad_impression"), ElementsAre("ad_impression@default", "ad_impression@gift"));
    const json impression = Lines("analytics.jsonl").back()["parameters"];
    EXPECT_EQ(impression.size(), 8);
    EXPECT_EQ(impression["ad_unit_name"], TheProviders().settings.adUnitIds[services::AdFormat::Rewarded]);
    EXPECT_TRUE(impression["value"].is_number());
    // The value sent as country_code is the system language as it stands.
    EXPECT_EQ(impression["country_code"], "German");
    const auto revenue = Lines("attribution.jsonl");
    ASSERT_EQ(revenue.size(), 2);
    EXPECT_FALSE(revenue[0].contains("placement"));
    EXPECT_EQ(revenue[1]["placement"], "gift");
}

TEST_F(ServicesTest, NothingThatNeedsAnalyticsStartsWithoutIt) {
    // Makes the cheat button eligible, so that in the first round its absence can only come from
    // the missing analytics.
    remote["enable_cheat_version"] = options.appVersion;
    for (const bool available : {false, true}) {
        Launch();
        if (!available) {
            // The status has to be set between Launch() and the steps below, before start-up asks
            // for it.
            dynamic_cast<services::FileAnalytics&>(*TheProviders().analytics).status =
                services::DependencyStatus::UnavailableOther;
        }
        // A child added under the MMPHelper object stays hidden until analytics is up, which makes
        // it a probe for whatever is attached there.
        MMPHelper::Instance()->GetObject().AddChild("heldBack");
        Step(10);
        GoTo("HomeScene");
        RunFor(1);
        for (const char* name : {"heldBack", "banner", "cheatButton"}) EXPECT_EQ(!!Shown(name), available) << name;
        EXPECT_EQ(Lines("analytics.jsonl").empty(), !available);
    }
}

class ConsentTest : public test::MonetizationTest, public testing::WithParamInterface<bool> {
protected:
    static bool Ready() { return GoogleMobileAdsConsentController::Instance()->umpReady; }
};

// Goes through three boots: consent not required, required and answered, then required with an
// answer on record. The form shows in the second alone. A refusal is remembered just like an
// acceptance, so after declining, Ready() stays false without the question being put again.
TEST_P(ConsentTest, FormShowsOnlyWhereRequiredAndOnlyOnce) {
    const bool accept = GetParam();
    Boot();
    EXPECT_FALSE(Shown("ConsentForm"));
    EXPECT_TRUE(Ready());

    options.requireConsent = true;
    Boot();
    EXPECT_FALSE(Ready());
    Tap(accept ? "acceptButton" : "declineButton");
    EXPECT_FALSE(Shown("ConsentForm"));
    EXPECT_EQ(Ready(), accept);

    Boot();
    EXPECT_FALSE(Shown("ConsentForm"));
    EXPECT_EQ(Ready(), accept);
}
INSTANTIATE_TEST_SUITE_P(Accepted, ConsentTest, testing::Bool());

TEST_F(ServicesTest, FailedConsentUpdateHoldsNothingElseUp) {
    Launch();
    // With this error the consent state stays unready, but tracking authorization and the banner
    // must not wait for it.
    dynamic_cast<services::LocalConsent&>(*TheProviders().consent).updateError = "offline";
    Step(10);
    GoTo("HomeScene");
    EXPECT_FALSE(GoogleMobileAdsConsentController::Instance()->umpReady);
    EXPECT_TRUE(AppTrackingTransparencyController::Instance()->AttAuthorized);
    EXPECT_TRUE(Shown("banner"));
}

TEST_F(ServicesTest, ToolsShowOnlyInTheVersionThatIsNamed) {
    remote["enable_cheat_version"] = remote["enable_debugger_version"] = "2.0";
    Boot();
    RunFor(1);
    EXPECT_FALSE(Shown("cheatButton") || Shown("consoleButton"));

    options.appVersion = "2.0";
    Boot();
    RunFor(1);
    Tap("cheatButton");
    Tap("removeAdsButton");
    EXPECT_TRUE(Extensions::IsRemoveAds());
    Tap("restoreAdsButton");
    EXPECT_FALSE(Extensions::IsRemoveAds());

    Tap("consoleButton");
    const auto& rows = DebugConsole::Instance()->rows;
    for (size_t line = 0; line < rows.size(); ++line) log::Info("line {}", line);
    log::Info("line 0");
    EXPECT_TRUE(ui::IsShown(rows.front()->GetObject()));
    EXPECT_EQ(rows.front()->text, "line 1");
    EXPECT_EQ(rows.back()->text, "line 0  (x2)");
}

}  // namespace
}  // namespace game
