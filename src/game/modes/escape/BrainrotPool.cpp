/*
 * Keeps a patch of ground stocked with brainrots of one rarity. Start looks up the configs once
 * and fills the patch, and after that each matching signal from the mode's manager adds one.
 */
#include "game/modes/escape/BrainrotPool.h"

#include "engine/core/Random.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/brainrot/BrainRootRolls.h"

namespace game {

void BrainrotPool::Start() {
    EscapeTsunamiForBrainrotsManager::Instance()->onNewSpawn.Connect(*this, [this](RarityBrainRoot wanted) {
        if (wanted == rarity) PlaceOne();
    });
    _configPool = ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsByRare(data, rarity);
    for (int i = 0; i < spawnCount; ++i) PlaceOne();
}

void BrainrotPool::PlaceOne() {
    // A rarity without configs leaves the patch empty, as there is nothing to pick from.
    if (_configPool.empty()) return;
    const BrainRootConfig& config = *Rng().Pick(_configPool);
    if (!config.brainRootPrefab) return;
    // Halved because boxSize is the full width: 10 gives offsets from -5 to 5.
    const Vec3 offset{Rng().Float(-boxSize.x, boxSize.x) / 2, 0, Rng().Float(-boxSize.z, boxSize.z) / 2};
    TakeFromPool(config, {.parent = &GetObject(), .position = Position() + offset, .rotation = kNoRotation})
        .Init(config, BrainRootSpawnType::PlayArea);
}

}  // namespace game
