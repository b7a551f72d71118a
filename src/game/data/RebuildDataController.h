#pragma once

#include "game/data/IDataLoader.h"
#include "game/data/SaveRecords.h"
#include "game/data/Tables.h"

namespace game {

/// Owns the table of rebuild levels and the level that the player has reached.
class RebuildDataController : public IDataLoader {
public:
    Task<> Start() override { return LoadDatabase(); }
    /// Not supported: this throws.
    void Destroy() override;
    /// Loads again, with nobody waiting for it.
    void LoadData() { Launch(*this, LoadDatabase()); }
    void SaveData() const;

    /// From 1. The nearest level of the table when the stored one lies outside it.
    int LevelRebuild() const;
    void SetLevelRebuild(int level);

    /// Level L is at position L - 1.
    const std::vector<RebuildConfig>& GetRebuildDatas() const { return _rebuildData.Rows(); }
    /// What incomes and sales are multiplied by at the player's level.
    float CurrentMultiplier() const;

private:
    Task<> LoadDatabase();

    LoadedTable<RebuildConfig> _rebuildData;
    SaveRebuildData _saveRebuildData;
};

}  // namespace game
