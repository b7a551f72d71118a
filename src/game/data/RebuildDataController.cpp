/*
 * Loads the rebuild table and the saved level, and clamps the level to the table each time it is
 * read, leaving the stored number as it was set.
 */
#include "game/data/RebuildDataController.h"

#include "game/core/GameConstants.h"

namespace game {

Task<> RebuildDataController::LoadDatabase() {
    Task<> table = _rebuildData.Load(GameConstants::REBUILD_DATA_PATH);
    co_await table;
    LoadAndRewriteRecord(GameConstants::SAVE_DATA_REBUILD_FILE_PATH, _saveRebuildData);
}

void RebuildDataController::Destroy() {
    throw std::logic_error("RebuildDataController::Destroy is not supported");
}

void RebuildDataController::SaveData() const {
    SaveRecord(GameConstants::SAVE_DATA_REBUILD_FILE_PATH, _saveRebuildData);
}

int RebuildDataController::LevelRebuild() const {
    // The lower bound comes last so that an empty table still gives 1: min(5, 0) is 0, then max(0,
    // 1) is 1. With 10 rows, a stored 12 reads as 10.
    return std::max(std::min(_saveRebuildData.LevelRebuild, static_cast<int>(GetRebuildDatas().size())), 1);
}

void RebuildDataController::SetLevelRebuild(int level) {
    _saveRebuildData.LevelRebuild = level;
    SaveData();
}

float RebuildDataController::CurrentMultiplier() const {
    const RebuildConfig* row = _rebuildData.At(LevelRebuild() - 1);
    return row ? row->multiplier : 1;
}

}  // namespace game
