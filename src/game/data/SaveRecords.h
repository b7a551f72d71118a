#pragma once

#include <map>
#include <set>

#include "engine/storage/SaveFiles.h"
#include "game/data/BrainRootSource.h"
#include "game/data/PlayerData.h"

namespace game {

using namespace engine;

struct SettingData {
    bool isSoundOn = true;
    bool isFlashOn = true;
    bool isVibrateOn = true;
    bool isMusicOn = true;
};

struct SaveRebuildData {
    int LevelRebuild = 1;
};

/// The record of the skins, the wings, the pets or the gear.
struct SaveItemData {
    const char* listName = "";  ///< What `IdUnlocked` is called in the file.
    int IdSelected = -1;
    std::vector<int> IdUnlocked{};  ///< Bought, won or given; not those owned from the start.
};

/// The kinds collected in one mode, by the name of their variant.
using BrainrotCollectedData = std::map<std::string, std::set<int>>;

struct SaveBrainrotData {
    std::map<std::string, BrainrotCollectedData> CollectedByMode;  ///< By the name of the mode.

    /// Adds an empty entry for a mode that has none.
    BrainrotCollectedData& Get(GameMode mode) { return CollectedByMode[ToString(mode)]; }
};

/// Reads a save file over `record`: what the file lacks stays as it is, and so does everything when it is damaged.
template <class Record>
saves::LoadResult LoadRecord(const char* file, Record& record);
template <class Record>
void SaveRecord(const char* file, const Record& record);

/// As `LoadRecord`, for the services that rewrite their file at every start.
template <class Record>
void LoadAndRewriteRecord(const char* file, Record& record);

}  // namespace game
