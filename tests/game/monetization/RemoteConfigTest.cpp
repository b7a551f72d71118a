/*
 * Boots the game against edited remote values and checks what the monetization layer makes of
 * them. A test changes the `remote` JSON or the `options` before it calls Boot(), since the values
 * are read during start-up. Results are then read through FireBaseHandle, and complaints from
 * captured stderr.
 */
#include "engine/core/Log.h"
#include "game/core/GameMode.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MonetizationTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class RemoteConfigTest : public test::MonetizationTest {
protected:
    // Capturing has to begin before Boot(), because the messages of interest are written while the
    // game starts.
    std::string BootAndReadStderr() {
        testing::internal::CaptureStderr();
        Boot();
        return testing::internal::GetCapturedStderr();
    }

    static MinigameEntity Card(GameMode mode) {
        return FireBaseHandle::Instance()->MinigameRemoteConfigs().GetMinigameRemoteConfig(mode);
    }
};

TEST_F(RemoteConfigTest, ValuesMayBeJsonOrItsTextAndReplaceTheModelsWhole) {
    // The cheat switch names the running version exactly and turns on; the debugger switch carries
    // an extra "b" and must stay off.
    remote.update({{"enable_cheat_version", options.appVersion},
                   {"enable_debugger_version", options.appVersion + "b"},
                   {"break_ATT", "True"},
                   {"ads_monetize", R"({"Inter": {"isActive": true}})"},
                   {"time_show_free_gift_popup_dont_weak_mode", 12.9},
                   {"time_show_free_gift_popup_find_mode", "13"},
                   {"time_show_online_time_reward_popup", 14},
                   {"npc_chasing_attack_times", 15},
                   {"npc_steal_brainrot_times", 16},
                   {"minigames", R"({"FindTheBrainrot3": {"popularity": "\",}", "isLock": true, "position": 4}, })"}});
    Boot();

    const RemoteSwitches read = FireBaseHandle::Switches();
    EXPECT_TRUE(read.enableCheat && read.breakATT);
    EXPECT_FALSE(read.enableDebugger || log::Settings().enabled);
    // Numbers and numeric text are both accepted, and a fraction is cut off, not rounded: 12.9
    // gives 12.
    EXPECT_EQ((std::vector{read.time_show_free_gift_popup_dont_weak_mode, read.time_show_free_gift_popup_find_mode,
                           read.time_show_online_time_reward_popup, read.npc_chasing_attack_times,
                           read.npc_steal_brainrot_times}),
              (std::vector{12, 13, 14, 15, 16}));
    // The entry for Inter sets isActive alone, yet adsMax reads 10, so a field left out of an
    // entry still gets a value. Banner is missing from the sent map and equals an empty entity:
    // the map is replaced, not merged.
    EXPECT_EQ(FireBaseHandle::AdSettings(AdsMonetizeType::Inter), (AdsMonetizeEntity{.isActive = true, .adsMax = 10}));
    EXPECT_EQ(FireBaseHandle::AdSettings(AdsMonetizeType::Banner), AdsMonetizeEntity{});
    // The sent text has a stray comma before its last brace, which is tolerated. The same
    // characters inside the popularity string must survive, so a clean-up may not touch quoted
    // text, even after an escaped quote.
    EXPECT_EQ(Card(GameMode::FindTheBrainrot3), (MinigameEntity{true, 4, "\",}"}));
    EXPECT_EQ(Card(GameMode::DontWakeBrainrot), MinigameEntity{});
}

TEST_F(RemoteConfigTest, ReadingStopsAtTheFirstUnusableValueAndNamesIt) {
    const std::pair<std::string, nlohmann::json> cases[] = {
        {"break_ATT", "perhaps"},
        {"ads_monetize", ""},
        {"ads_monetize", {1, 2}},
        {"ads_monetize", {{"Banner", 7}}},
        {"ads_monetize", {{"Banner", {{"adsMax", "many"}}}}},
        {"ads_monetize", {{"Banner", {{"adsMax", 2.5}}}}},
        {"ads_monetize", {{"Banner", {{"cappingTime", 1e300}}}}},
        {"minigames", {{"DontWakeBrainrot", {{"position", UINT64_MAX}}}}},
        {"npc_chasing_attack_times", nullptr},
        {"npc_chasing_attack_times", "12 s"},
        {"npc_chasing_attack_times", "nan"},
        {"npc_chasing_attack_times", 1e30},
        {"minigames", "{\"DontWakeBrainrot\": "},
    };
    // These two switches bracket the bad value: the first is read before it and takes effect, the
    // second would be read after it and must not.
    remote["enable_cheat_version"] = remote["disable_ads_for_review_app_version"] = options.appVersion;
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + " = " + value.dump());
        // Keeps the former value, so that it can be put back and one case does not spoil the next.
        const nlohmann::json usable = std::exchange(remote[key], value);
        EXPECT_THAT(BootAndReadStderr(), HasSubstr('"' + key + '"'));
        EXPECT_TRUE(FireBaseHandle::Switches().enableCheat) << "comes before";
        EXPECT_FALSE(FireBaseHandle::IsReviewMode()) << "comes after";
        // The minigame cards keep their built-in values when reading breaks off.
        EXPECT_EQ(Card(GameMode::EscapeTsunamiForBrainrots), (MinigameEntity{false, 3, "New"}));
        EXPECT_FALSE(FireBaseHandle::Instance()->IsLoadedRemoteConfig());
        remote[key] = usable;
    }
}

TEST_F(RemoteConfigTest, FailedFetchFallsBackOnTheDefaultsOrOnTheLastActivatedValues) {
    // Nothing has been activated yet at this point, so the missing source leaves the built-in
    // default of 60.
    const std::string source = std::exchange(options.remoteConfig, data.File("absent.json"));
    EXPECT_THAT(BootAndReadStderr(), HasSubstr("absent.json"));
    EXPECT_TRUE(FireBaseHandle::IsUp());
    EXPECT_EQ(FireBaseHandle::Switches().npc_steal_brainrot_times, 60);

    options.remoteConfig = source;
    remote["npc_steal_brainrot_times"] = 7;
    Boot();
    // Three strings make a JSON array, which is no set of values. The fetch fails, and the 7
    // activated by the boot before is used instead of 60.
    remote = {"not", "an", "object"};
    EXPECT_THAT(BootAndReadStderr(), HasSubstr("could not be fetched"));
    EXPECT_EQ(FireBaseHandle::Switches().npc_steal_brainrot_times, 7);
}

TEST_F(RemoteConfigTest, MapsAreNumberedFromOne) {
    EXPECT_EQ(MapRemoteConfigs().GetMapRemoteConfig(MapType::Map24), (MapEnty{false, 24, "Hot"}));
    // The key "Map2" must answer for MapType::Map2; counting from zero would shift it to a
    // neighbour. A map without an entry gets an empty one.
    const MapRemoteConfigs onlyOne({{"Map2", MapEnty{.isLock = true}}});
    EXPECT_TRUE(onlyOne.GetMapRemoteConfig(MapType::Map2).isLock);
    EXPECT_EQ(onlyOne.GetMapRemoteConfig(MapType::Map3), MapEnty{});
}

}  // namespace
}  // namespace game
