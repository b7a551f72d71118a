#pragma once

#include "game/core/AssetLoader.h"
#include "game/core/ServiceLocator.h"
#include "game/data/BrainRootConfig.h"
#include "game/data/ItemConfigs.h"
#include "game/data/RebuildConfig.h"

namespace game {

/// A data asset that lists configs in the order of their ids.
template <class Config>
struct Table : Asset {
    std::vector<Config> configs;
};

using BrainRootData = Table<BrainRootConfig>;
using SkinShopData = Table<SkinShopConfig>;
using WingData = Table<WingConfig>;
using PetData = Table<PetConfig>;
using GearData = Table<GearConfig>;
using RebuildData = Table<RebuildConfig>;

/// Enters the tables of assets/tables in the content store.
void RegisterTables();
/// The content key of the brainrot table that serves a variant.
const char* TableKeyOf(BrainRootSource source);

/// A service's hold on its table, which reads as empty until it is loaded.
template <class Config>
class LoadedTable {
public:
    /// A table that is missing or of another type stays empty; one that is broken fails the task.
    Task<> Load(std::string key) {
        auto load = ServiceLocator::Resolve<AssetLoader>().LoadAssetAsyncU<Table<Config>>(key, AssetTag::GameData);
        try {
            const auto table = co_await load;
            if (table) _table = table;
        } catch (const MissingContent&) {
            // The content store has reported it.
        }
    }

    const std::vector<Config>& Rows() const { return _table->configs; }
    /// Null for a position outside the table.
    const Config* At(int position) const {
        return position >= 0 && position < std::ssize(Rows()) ? &Rows()[position] : nullptr;
    }

private:
    std::shared_ptr<const Table<Config>> _table = std::make_shared<Table<Config>>();
};

}  // namespace game
