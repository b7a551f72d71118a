/*
 * Plays maps 1 to 3 in turn, collects the prefab keys of what can be found on each, and checks
 * them against the prize pools of that map's NPCs and, merged, against a total of 220 kinds.
 */
#include <set>

#include "game/modes/find/QuestNPC.h"
#include "support/FindTest.h"

namespace test {
namespace {

using namespace game;

using FindPrizesTest = FindTest;

TEST_F(FindPrizesTest, EveryKindCanBeFoundSomewhereAndNoPrizeOnItsOwnMap) {
    std::set<std::string> findable;
    for (const int map : {1, 2, 3}) {
        SCOPED_TRACE(map);
        PlayMap(map);
        std::set<std::string> here;
        for (const auto& brainrot : Manager().BrainrotFullInMap()) here.insert(brainrot->Config().brainRootPrefab.key);
        if (Manager().pointA) {
            for (const auto* config : Manager().NormalSpawnConfigs()) here.insert(config->brainRootPrefab.key);
        }
        for (const auto& npc : Manager().npcs) {
            EXPECT_EQ(npc->brainrotConfigPool.size(), npc->_NPCType == NPCType::GachaBox ? 4 : 1);
            for (const auto* prize : npc->brainrotConfigPool) EXPECT_FALSE(here.contains(prize->brainRootPrefab.key));
        }
        // The merge takes out of here the keys that are new to findable, so the prize check has to
        // come first.
        findable.merge(here);
        Restart();
    }
    EXPECT_EQ(findable.size(), 220);
}

}  // namespace
}  // namespace test
