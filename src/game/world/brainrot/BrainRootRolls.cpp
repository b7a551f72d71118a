/*
 * Holds the random choices behind a new brainrot: a rarity by weight, then a kind of that rarity,
 * then a level. The kind's prefab is spawned from the pool, still without its `Init`.
 */
#include "game/world/brainrot/BrainRootRolls.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/data/BrainRootDataController.h"
#include "game/world/brainrot/BrainRootController.h"

namespace game {

RarityBrainRoot RollRarity(std::span<const float> weights) {
    return ConvertRarityBrainRoot(static_cast<int>(Rng().Weighted(weights)));
}

const BrainRootConfig* RollKind(BrainRootSource source, RarityBrainRoot rarity) {
    const auto& tables = ServiceLocator::Resolve<BrainRootDataController>();
    const BrainRootConfig* config = tables.RandomBrainRootConfigByRare(source, rarity);
    // The fallback can be null too, so callers must check before they pass the kind on.
    return config ? config : tables.RandomBrainRootConfigByRare(source, RarityBrainRoot::COMMON);
}

int RollLevel() {
    return Rng().Int(1, kHighestRolledLevel);
}

BrainRootController& TakeFromPool(const BrainRootConfig& config, const Placement& placement) {
    return pool::Spawn(config.brainRootPrefab, placement).Require<BrainRootController>();
}

}  // namespace game
