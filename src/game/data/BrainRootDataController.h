#pragma once

#include "game/data/IDataLoader.h"
#include "game/data/SaveRecords.h"
#include "game/data/Tables.h"

namespace game {

/// Owns the brainrot tables, and remembers for each mode which kinds the player has collected.
class BrainRootDataController : public IDataLoader {
public:
    Task<> Start() override;

    /// The normal table for a variant that has none of its own.
    const std::vector<BrainRootConfig>& GetBrainRootConfigsBySource(BrainRootSource source) const;
    const std::vector<BrainRootConfig>& GetBrainRootConfigsByTypeWish(TypeWish typeWish) const {
        return GetBrainRootConfigsBySource(SourceOf(typeWish));
    }
    /// Null, with a line in the log, when there is no such kind.
    const BrainRootConfig* GetBrainRootConfig(BrainRootSource source, int id) const;
    int CountAllBrainRot(BrainRootSource source) const;

    /// The kinds of one rarity, in table order.
    std::vector<const BrainRootConfig*> GetBrainRootConfigsByRare(BrainRootSource source, RarityBrainRoot rarity) const;
    /// One of those, each as likely as the next; null when there is none.
    const BrainRootConfig* RandomBrainRootConfigByRare(BrainRootSource source, RarityBrainRoot rarity) const;

    /// Makes the mode's collection the current one. That is empty until the first call.
    void ApplyMode(GameMode mode);
    /// Saves the current collection as the mode's.
    void SaveCurrentMode(GameMode mode);
    /// Only the variants of `kTabledSources` can be collected.
    void SetBrainRotIsCollected(BrainRootSource source, int id);
    bool GetBrainRotIsCollected(BrainRootSource source, int id) const;
    int CountBrainRotIsCollected(BrainRootSource source) const;

private:
    struct Variant {
        LoadedTable<BrainRootConfig> table;
        std::set<int> collected;
    };

    const Variant* Find(BrainRootSource source) const;

    std::array<Variant, kTabledSources.size()> _variants;  ///< In the order of `kTabledSources`.
    SaveBrainrotData _saveBrainrotData;
};

}  // namespace game
