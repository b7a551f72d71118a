#pragma once

#include <vector>

#include "engine/core/Sprite.h"
#include "engine/scene/Prefab.h"
#include "game/data/BrainRootSource.h"
#include "game/data/Rarity.h"

namespace game {

struct DataLevel {
    int levelId = 1;
    int64_t upgradeCost = 0;  ///< Coins to reach this level from the one below.
    int64_t SellPrice = 0;
    int MoneyPerSecond = 0;
};

/// The levels of one kind. They count from 1, so level L is `DataLevels[L - 1]`.
struct LevelBrainRootData {
    std::vector<DataLevel> DataLevels;
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;

    int MaxLevel() const { return static_cast<int>(DataLevels.size()); }
    /// The row of that level, or the nearest one.
    const DataLevel& Row(int level) const { return DataLevels.at(std::max(std::min(level, MaxLevel()), 1) - 1); }
};

/// One kind of brainrot in one variant. Configs last for the whole run, so a plain pointer may be kept.
struct BrainRootConfig {
    int ID = 0;  ///< From 1, and the same in every variant.
    LevelBrainRootData levelConfigs;
    std::string Name;
    BrainRootSource Source = BrainRootSource::Normal;
    float bonus = 0;                   ///< An author's note; no rule reads it.
    mutable bool IsCollected = false;  ///< The find mode's mark; never saved from here.
    Sprite visual;
    game::RarityBrainRoot RarityBrainRoot = game::RarityBrainRoot::COMMON;
    Prefab brainRootPrefab;  ///< "Brainrot/<Source>/<ID>".
    std::string model;
    std::string finish;  ///< Empty for the normal variant.
};

}  // namespace game
