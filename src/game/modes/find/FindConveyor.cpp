/*
 * Carries brainrots from `pointA` to `pointB` on map 1 and reuses those that have arrived.
 * `FillConveyor` places the first items along the way, then `RunConveyor` feeds new ones in at the
 * start. Both go through `SpawnBrainrot`, which picks a kind, takes an item from the pool and
 * lists it in `_movingBrainrots` for `Update` to move. The kinds come from `_normalSpawnConfigs`,
 * so `SetMap` has to run first.
 */
#include "engine/core/Random.h"
#include "game/modes/find/FindTheBrainrotManager.h"

namespace game {
namespace {

constexpr float kConveyorWarmUp = 2;  ///< Real seconds.
constexpr float kFirstItemDelay = 1;
constexpr float kOwnedShare = 0.5f;  ///< Of the picks that prefer a kind which has been found.
constexpr float kArrivalDistance = 0.01f;

/// One of the configs that `prefers` lets through, or of all of them when it lets none; null for an empty list.
template <class Filter>
const BrainRootConfig* PickPreferring(const FindTheBrainrotManager::Configs& configs, Filter prefers) {
    if (configs.empty()) return nullptr;
    FindTheBrainrotManager::Configs preferred;
    for (const BrainRootConfig* config : configs) {
        if (prefers(*config)) preferred.push_back(config);
    }
    return Rng().Pick(preferred.empty() ? configs : preferred);
}

}  // namespace

void FindTheBrainrotManager::FillConveyor() {
    if (!HasConveyor()) return;
    // With 5 seconds of travel and an item every 3, ceil(5 / 3) = 2 items go at shares 0 and 0.5.
    const float count = std::ceil(moveDuration / spawnInterval);
    for (float i = 0; i < count; ++i) SpawnBrainrot(i / count);
}

Routine FindTheBrainrotManager::RunConveyor() {
    co_await RealSeconds(kConveyorWarmUp);
    // Takes over the handle that held this warm-up, so `SetMap` can stop either stage through
    // `_conveyor`.
    _conveyor = Repeat(kFirstItemDelay, spawnInterval, [this] { SpawnBrainrot(0); });
}

void FindTheBrainrotManager::SpawnBrainrot(float share) {
    const BrainRootConfig* config = GetRandomConfigPreferOwned();
    if (!config) return;
    const Vec3 end = pointB->Position();
    const Vec3 place = Lerp(pointA->Position(), end, share);
    BrainRootController& item = GetFromPool(*config);
    item.GetObject().SetPosition(place).SetRotation(kNoRotation).SetActive(true);
    item.Init(*config, BrainRootSpawnType::PlayArea);
    _movingBrainrots.push_back({item.GetObject(), end, moveDuration, Distance(place, end)});
}

BrainRootController& FindTheBrainrotManager::GetFromPool(const BrainRootConfig& config) {
    for (const Ref<BrainRootController>& item : _brainrotPool) {
        // The prefab was chosen by the config, so an item is reused for its own kind alone.
        if (!item->IsActive() && IsSameBrainrot(item->Config(), config)) return *item;
    }
    return *_brainrotPool.emplace_back(CreateBrainrot(config, pointA->Position(), kNoRotation));
}

void FindTheBrainrotManager::Update() {
    for (const BrainrotMoveData& item : _movingBrainrots) {
        const float step = Time::Delta() * item.distance / item.duration;
        item.transform->SetPosition(MoveTowards(item.transform->Position(), item.end, step));
        if (Distance(item.transform->Position(), item.end) < kArrivalDistance) item.transform->SetActive(false);
    }
    // Items switched off elsewhere leave the list here too, and stay in the pool.
    std::erase_if(_movingBrainrots, [](const BrainrotMoveData& item) { return !item.transform->IsActive(); });
}

const BrainRootConfig* FindTheBrainrotManager::GetRandomConfigPreferOwned() const {
    // When the roll fails, the filter rejects everything and the pick is from the whole list,
    // found kinds included. With 4 of 10 kinds found, a found one has a chance of 0.5 + 0.5 * 0.4
    // = 70%.
    const bool prefersOwned = Rng().Value() < kOwnedShare;
    return PickPreferring(_normalSpawnConfigs,
                          [&](const BrainRootConfig& config) { return prefersOwned && IsCollected(config); });
}

const BrainRootConfig* FindTheBrainrotManager::GetRandomConfig() const {
    // If no kind of the drawn rarity is left, the pick falls back to the whole list.
    const RarityBrainRoot rarity = GetRandomRarity();
    return PickPreferring(_normalSpawnConfigs,
                          [rarity](const BrainRootConfig& config) { return config.RarityBrainRoot == rarity; });
}

RarityBrainRoot FindTheBrainrotManager::GetRandomRarity() const {
    std::vector<float> weights;
    for (const RarityWeight& entry : rarityWeights) weights.push_back(static_cast<float>(entry.weight));
    const bool anyWeight = std::ranges::any_of(weights, [](float weight) { return weight > 0; });
    return anyWeight ? rarityWeights[Rng().Weighted(weights)].rarity : RarityBrainRoot::COMMON;
}

}  // namespace game
