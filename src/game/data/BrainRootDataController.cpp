/*
 * Keeps a table and a set of collected ids for each tabled variant, both found through the same
 * index. Start has to finish first; then ApplyMode copies a mode's saved sets into the variants,
 * where the queries read them. A newly collected id goes into the current set, and the sets are
 * then written back to the record and saved. Variants without a table read the normal rows but
 * have no collection.
 */
#include "game/data/BrainRootDataController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameConstants.h"
#include "game/core/GameModeManager.h"

namespace game {
namespace {

/// The number of tabled sources when `source` is not among them.
size_t VariantIndex(BrainRootSource source) {
    // Rainbow gives 1, while Snow is not tabled and gives 5, one past the last slot. The result
    // needs a range check unless the source comes from kTabledSources itself.
    return std::ranges::find(kTabledSources, source) - kTabledSources.begin();
}

}  // namespace

Task<> BrainRootDataController::Start() {
    for (const BrainRootSource source : kTabledSources) {
        Task<> table = _variants[VariantIndex(source)].table.Load(TableKeyOf(source));
        try {
            // Caught for each table separately, so that one failed load stops neither the later
            // tables nor the save record below.
            co_await table;
        } catch (const std::exception&) {
            // The content store has reported it, and the variant counts as empty.
        }
    }
    LoadRecord(GameConstants::SAVE_DATA_BRAIN_ROT_FILE_PATH, _saveBrainrotData);
}

const BrainRootDataController::Variant* BrainRootDataController::Find(BrainRootSource source) const {
    const size_t index = VariantIndex(source);
    return index < _variants.size() ? &_variants[index] : nullptr;
}

const std::vector<BrainRootConfig>& BrainRootDataController::GetBrainRootConfigsBySource(BrainRootSource source) const {
    const Variant* variant = Find(source);
    // The second lookup cannot be null, since Normal is in kTabledSources.
    return (variant ? variant : Find(BrainRootSource::Normal))->table.Rows();
}

const BrainRootConfig* BrainRootDataController::GetBrainRootConfig(BrainRootSource source, int id) const {
    // For an untabled variant this searches the normal rows, so id 3 of Snow gives the normal
    // config 3.
    const auto& configs = GetBrainRootConfigsBySource(source);
    const auto found = std::ranges::find(configs, id, &BrainRootConfig::ID);
    if (found != configs.end()) return &*found;
    if (configs.empty()) {
        log::Error("BrainRoot list NULL or empty | Source = {}", ToString(source));
    } else {
        log::Warning("BrainRootConfig NOT FOUND | Source={} | Id={}", ToString(source), id);
    }
    return nullptr;
}

int BrainRootDataController::CountAllBrainRot(BrainRootSource source) const {
    return static_cast<int>(GetBrainRootConfigsBySource(source).size());
}

std::vector<const BrainRootConfig*> BrainRootDataController::GetBrainRootConfigsByRare(BrainRootSource source,
                                                                                       RarityBrainRoot rarity) const {
    std::vector<const BrainRootConfig*> configs;
    for (const BrainRootConfig& config : GetBrainRootConfigsBySource(source)) {
        if (config.RarityBrainRoot == rarity) configs.push_back(&config);
    }
    return configs;
}

const BrainRootConfig* BrainRootDataController::RandomBrainRootConfigByRare(BrainRootSource source,
                                                                            RarityBrainRoot rarity) const {
    const auto configs = GetBrainRootConfigsByRare(source, rarity);
    return configs.empty() ? nullptr : Rng().Pick(configs);
}

void BrainRootDataController::ApplyMode(GameMode mode) {
    BrainrotCollectedData& saved = _saveBrainrotData.Get(mode);
    for (const BrainRootSource source : kTabledSources) {
        // Saved sets are keyed by the variant's name, so a name changed in ToString would no
        // longer find what was stored under the old one.
        _variants[VariantIndex(source)].collected = saved[ToString(source)];
    }
}

void BrainRootDataController::SaveCurrentMode(GameMode mode) {
    BrainrotCollectedData& saved = _saveBrainrotData.Get(mode);
    // All the sets are written, not just a changed one, so they must belong to the mode that is
    // passed.
    for (const BrainRootSource source : kTabledSources) saved[ToString(source)] = Find(source)->collected;
    SaveRecord(GameConstants::SAVE_DATA_BRAIN_ROT_FILE_PATH, _saveBrainrotData);
}

void BrainRootDataController::SetBrainRotIsCollected(BrainRootSource source, int id) {
    // Find guards the index used after it. The insertion reports false for an id already in the
    // set, so a repeat does not write the file again.
    if (!Find(source) || !_variants[VariantIndex(source)].collected.insert(id).second) return;
    const bool mainMode = GameModeManager::Instance()->IsDontWeakMode();
    SaveCurrentMode(mainMode ? GameMode::DontWakeBrainrot : GameMode::EscapeTsunamiForBrainrots);
}

bool BrainRootDataController::GetBrainRotIsCollected(BrainRootSource source, int id) const {
    const Variant* variant = Find(source);
    return variant && variant->collected.contains(id);
}

int BrainRootDataController::CountBrainRotIsCollected(BrainRootSource source) const {
    const Variant* variant = Find(source);
    // Snow gives 0 here, although CountAllBrainRot gives the size of the normal table for it.
    return variant ? static_cast<int>(variant->collected.size()) : 0;
}

}  // namespace game
