/*
 * Runs three game modes on saved files and remote settings filled with numbers from one end of
 * their types, then checks that the player still moves by a plausible distance. The remote values
 * are set once, while the saved files are written afresh for each mode between Quit and Restart.
 * The bool parameter picks the end of the range, and Extreme turns it into a value of the type
 * asked for.
 */
#include <nlohmann/json.hpp>

#include "support/Files.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace harness;
using nlohmann::json;

/// Every stored and remote number is the highest that its type holds, or the lowest.
class ExtremeValuesTest : public test::GameTest, public testing::WithParamInterface<bool> {
protected:
    template <class T>
    static T Extreme() {
        // The + 1 keeps integers negatable: for int it gives -2147483647, whose opposite still
        // fits. For float the 1 is lost in rounding, so the value stays the lowest.
        return GetParam() ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest() + 1;
    }

    void Store(const std::string& file, const json& record) {
        test::WriteFile(DataFolder() + "/" + file, record.dump());
    }

    void StoreExtremes() {
        const int number = Extreme<int>();
        const auto coins = Extreme<int64_t>();
        json player{{"liveMode", number}, {"priceUnlockFloor2", coins}};
        for (const std::string mode : {"", "_DontWakeMode", "_EscapeMode"}) {
            player["coins" + mode] = coins;
            player["progress" + mode] = {
                {"levelBase", number}, {"processWishGold", number}, {"processUnlockWishGold", number}};
            // Three slots take the extremes in turn: plain ids with huge contents, an unlikely
            // brainrot in an ordinary slot, and an unlikely slot with an ordinary brainrot.
            player["dataSlots1" + mode] = {
                {{"IdBrainRot", 1}, {"Coins", coins}, {"Level", number}, {"IndexSource", number}},
                {{"IdSlot", 1}, {"IdBrainRot", number}},
                {{"IdSlot", number}, {"IdBrainRot", 1}}};
        }
        Store("player.data", player);
        for (const std::string kind : {"skinshop", "wing", "pet", "gear", "rebuild"}) {
            Store("savedata" + kind + ".data", {{"IdSelected", number}, {"LevelRebuild", number}});
        }
        const json spawn{{"configId", 1}, {"position", {{"x", Extreme<float>()}}}};
        const json layout{{"mapId", 1}, {"spawns", json::array({spawn})}};
        // The spawn data is dumped on its own first, as this preference holds JSON text inside a
        // string.
        Store("preferences.json", {{"PLAYER_UPGRADE_SPEED_NBR", number},
                                   {"PLAYER_SPEED_BONUS", Extreme<float>()},
                                   {"BRAINROT_SPAWN_DATA", json{{"datas", json::array({layout})}}.dump()}});
    }
};

TEST_P(ExtremeValuesTest, EveryKindOfModeStillPlays) {
    json remote{{"ads_monetize", {{"Inter", {{"adsMax", Extreme<int>()}, {"cappingTime", Extreme<float>()}}}}}};
    for (const char* timer :
         {"time_show_free_gift_popup_dont_weak_mode", "time_show_free_gift_popup_find_mode",
          "time_show_online_time_reward_popup", "npc_chasing_attack_times", "npc_steal_brainrot_times"}) {
        remote[timer] = Extreme<int>();
    }
    RestartWithRemoteValues(remote.dump());
    for (const GameMode mode :
         {GameMode::DontWakeBrainrot, GameMode::EscapeTsunamiForBrainrots, GameMode::FindTheBrainrot1}) {
        SCOPED_TRACE(ToString(mode));
        // Rewriting the files here means that no mode starts from what the one before it left
        // behind.
        Quit();
        StoreExtremes();
        Restart();
        Play(mode);
        const Vec3 start = Find("@Player").Position();
        Stick({0.3f, 1});
        Wait(2);
        // A position that became NaN fails as well, since both comparisons below are then false.
        const float travelled = glm::distance(start, Find("@Player").Position());
        EXPECT_TRUE(travelled > 0 && travelled < 5000) << travelled;
    }
}
// Bool yields false and true, so the suite runs at the lowest values and at the highest.
INSTANTIATE_TEST_SUITE_P(Highest, ExtremeValuesTest, testing::Bool());

}  // namespace
}  // namespace game
