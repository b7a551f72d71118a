/*
 * Follows the game from its loading screen to the home scene, in good conditions and bad. The
 * fixture works on the data folder and the preferences, so what one run leaves behind is what the
 * next run finds; several tests depend on that and restart the game within one body. Covered are
 * the progress bar, saved data that cannot be read, start-up steps that fail and the ad shown when
 * the app opens.
 */
#include <fmt/core.h>

#include <set>

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerDataController.h"
#include "game/data/Tables.h"
#include "game/screens/loading/FirstLoadingView.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace game;
using ::testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    static bool IsHome() { return scenes::ActiveName() == "HomeScene"; }
    static PlayerDataController& PlayerData() { return ServiceLocator::Resolve<PlayerDataController>(); }
};

TEST_F(StartUpTest, BarFillsSteadilyThenHomeOpensAndTheNextStartReadsWhatThisOneWrote) {
    Step();
    const Ref<ui::Image> bar = Find("imageProgress").Require<ui::Image>();
    float shown = 0;
    std::set<std::string> labels;
    Until([&] {
        // The reference turns empty once the loading scene is gone, which ends the wait. `shown`
        // then still holds the last fill seen, and that must be a full bar.
        if (!bar) return true;
        const float gain = bar->fillAmount - std::exchange(shown, bar->fillAmount);
        // The bar may neither run back nor jump: a poll may add at most about half of kFrame, even
        // if the work itself finishes at once.
        EXPECT_TRUE(gain >= 0 && gain <= 0.501f * kFrame) << gain;
        for (const std::string& text : Texts("loadingText")) labels.insert(text);
        return false;
    });
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(labels, ::testing::IsSupersetOf({"Loading", "Loading.", "Loading.."}));
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(PlayerData().Coins(), 200);

    PlayerData().SetCoins(1234);
    // Gives the new balance one step to reach the disk before the game is killed.
    Step();
    KillAndRestart();
    ReachHome();
    EXPECT_EQ(PlayerData().Coins(), 1234);
}

TEST_F(StartUpTest, DamagedSavesLetTheGameStartAndStayOnDisk) {
    const std::string files[] = {"player.data",           "setting.data",         "savedatabrainrot.data",
                                 "savedataskinshop.data", "savedatawing.data",    "savedatapet.data",
                                 "savedatagear.data",     "savedatarebuild.data", "preferences.json"};
    // Valid JSON whose fields have the wrong kind. The same text goes into each save file, so it
    // covers fields from several of them.
    const std::string wrongTypes =
        R"({"coins": "many", "isSoundOn": 3, "CollectedByMode": [1], "IdSelected": {}, "LevelRebuild": null})";
    // The explicit length of 7 is needed because the text contains a null byte, at which the
    // string would otherwise end after one character.
    for (const std::string& bytes : {std::string(), std::string(R"({"coins": 12)"), std::string("\xff\0\x93junk", 7),
                                     std::string("[1, 2]"), wrongTypes}) {
        SCOPED_TRACE(bytes);
        // The game is closed first, so that it cannot write its own saves over the damaged bytes.
        Quit();
        for (const std::string& file : files) WriteFile(DataFolder() + "/" + file, bytes);
        ::testing::internal::CaptureStderr();
        Restart();
        ReachHome();
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(PlayerData().Coins(), 200);

        for (const std::string& file : files) {
            if (bytes == wrongTypes && file == "preferences.json") continue;  // Any object is a set of preferences.
            const std::string refuge = DataFolder() + "/" + file + ".damaged";
            EXPECT_THAT(report, HasSubstr(file));
            EXPECT_EQ(ReadFile(refuge), bytes) << file;
            // Removing the copy makes the next round produce its own; remove() returns false if
            // there was none.
            EXPECT_TRUE(std::filesystem::remove(refuge)) << file;
        }
    }
}

TEST_F(StartUpTest, FailedStepIsReportedAndTheLoadingScreenStays) {
    ContentStore::Register("WingDataPath", []() -> AssetPtr { throw std::runtime_error("broken wings"); });
    ExpectFaults(1);
    Wait(10);
    EXPECT_EQ(scenes::ActiveName(), "LoadingScene");

    Restart();
    Step();
    // The view exists only once the loading scene is running, hence the step before this change.
    scenes::Find<FirstLoadingView>()->targetScene = "Nowhere";
    ExpectFaults(1);
    Wait(10);
    EXPECT_EQ(scenes::ActiveName(), "LoadingScene");
}

TEST_F(StartUpTest, AppOpenAdFollowsOneSwitchOnTheFirstRunAndAnotherLaterAndNeverUnderReview) {
    const struct {
        // A first run obeys isFirstShow, a later one isActive, and review overrules both. In the
        // first row isActive is true but the run is the first, so no ad shows; the second row has
        // the same switches on a later run, and it does.
        bool firstRun, isFirstShow, isActive, review, shows;
    } cases[] = {{true, false, true, false, false},  {false, false, true, false, true},
                 {false, true, false, false, false}, {true, true, true, false, true},
                 {true, true, true, true, false},    {false, true, true, true, false}};
    for (const auto& [firstRun, isFirstShow, isActive, review, shows] : cases) {
        // Without preferences the next start counts as a first run. Other rows build on the run
        // before them, so their order matters.
        if (firstRun) Preferences::DeleteAll();
        RestartWithRemoteValues(fmt::format(
            R"({{"ads_monetize": {{"AOA": {{"isFirstShow": {}, "isActive": {}}}}}, "disable_ads_for_review_app_version": "{}"}})",
            isFirstShow, isActive, review ? "1.0.0" : ""));
        Until([] { return IsHome() || FullScreenAd(); });
        EXPECT_EQ(!IsHome(), shows) << firstRun << isFirstShow << isActive << review;
        ReachHome();
    }
}

}  // namespace
}  // namespace test
