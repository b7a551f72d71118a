#pragma once

#include <span>

#include "engine/scene/Prefab.h"
#include "game/data/BrainRootConfig.h"
#include "game/world/Fwd.h"

// The rolls that every spawner of brainrots makes.
namespace game {

/// Weights are in the order of the rarities.
RarityBrainRoot RollRarity(std::span<const float> weights);
/// A kind of that rarity, or else a common one; null when the variant has neither.
const BrainRootConfig* RollKind(BrainRootSource source, RarityBrainRoot rarity);
inline constexpr int kHighestRolledLevel = 3;
/// The level of a new brainrot, from 1 to `kHighestRolledLevel`.
int RollLevel();

/// Takes a brainrot of this kind from the pool, for the caller to `Init`.
BrainRootController& TakeFromPool(const BrainRootConfig& config, const Placement& placement = {});

}  // namespace game
