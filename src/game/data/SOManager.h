#pragma once

#include "game/data/Tables.h"

namespace game {

/// One brainrot table, read without the data service.
struct SOManager {
    std::shared_ptr<const BrainRootData> brainRootData;

    const std::vector<BrainRootConfig>& GetBrainRootConfigs() const { return brainRootData->configs; }
    /// By position, which is the id less 1. Throws for one outside the table.
    const BrainRootConfig& GetBrainRootConfig(int position) const { return GetBrainRootConfigs().at(position); }
};

}  // namespace game
