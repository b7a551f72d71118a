/*
 * Decides which brainrots stand on a map's markers and which are left for random picks, and puts
 * the first group into the world. `SetMap` splits the kinds, then rebuilds the saved layout or
 * draws one, and both ways end in `SpawnSaved`. A drawn layout is saved, so later visits find the
 * same kinds in the same places. The split needs the NPCs' prize pools and the markers to be ready
 * beforehand.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/modes/find/QuestNPC.h"

namespace game {
namespace {

/// How many of its markers a map fills at most.
size_t MarkerLimit(int mapIdx) {
    return mapIdx == 1 ? 172 : mapIdx == 2 || mapIdx == 3 ? 30 : 0;
}

void GatherMarkers(Object& object, std::vector<Ref<Object>>& markers) {
    const bool isMarker = object.name == "Main" && !object.Children().empty() && object.Child(0).name == "Rotate";
    // Parents come before their children, and the search goes on below a marker.
    if (isMarker) markers.emplace_back(object);
    for (Object* child : object.Children()) GatherMarkers(*child, markers);
}

}  // namespace

void FindTheBrainrotManager::FindSpecialPosRecursive(Object* root) {
    if (!root) return log::Error("❌ Root is NULL");
    specialPos.clear();
    GatherMarkers(*root, specialPos);
    log::Info("✅ Found {} special positions", specialPos.size());
}

void FindTheBrainrotManager::SetMap(int mapId) {
    _conveyor.Stop();
    mapIdx = mapId;
    // Destroyed markers must go first: the split counts the list, and the steps after it
    // dereference its entries.
    std::erase_if(specialPos, [](const Ref<Object>& marker) { return !marker; });
    // Needed even when a layout is saved, because it also refills `_normalSpawnConfigs`.
    const Configs specialConfigs = BuildSpecialConfigsByMap();

    const auto saved = std::ranges::find(_spawnDatas, mapIdx, &BrainrotSpawnMapData::mapId);
    if (saved != _spawnDatas.end()) {
        SpawnSaved(*saved);
    } else if (!specialConfigs.empty()) {
        SpawnOnMarkers(specialConfigs);
    }
    if (HasConveyor()) _conveyor = StartRoutine(RunConveyor());
    for (const Ref<Object>& marker : specialPos) marker->SetActive(false);
}

FindTheBrainrotManager::Configs FindTheBrainrotManager::BuildSpecialConfigsByMap() {
    // `rest` is the member itself, so what is erased below is gone from the random picks too.
    Configs& rest = _normalSpawnConfigs = _allConfigs;
    for (const Ref<QuestNPC>& npc : npcs) {
        if (!npc) continue;
        // Compares pointers, which works because the prize pools point into the same tables as
        // `_allConfigs`.
        for (const BrainRootConfig* prize : npc->brainrotConfigPool) std::erase(rest, prize);
    }
    // On map 2, with 40 markers and 100 kinds left, min(30, 40, 100) = 30 kinds get a marker and
    // 70 stay in `rest`.
    const auto count = static_cast<ptrdiff_t>(std::min({MarkerLimit(mapIdx), specialPos.size(), rest.size()}));
    if (count == 0) return {};

    // Stable, so that every visit leaves the same kinds to the conveyor as the one that saved the layout.
    std::ranges::stable_sort(rest, std::greater(), &BrainRootConfig::RarityBrainRoot);
    Configs special(rest.begin(), rest.begin() + count);
    rest.erase(rest.begin(), rest.begin() + count);
    // Changes who stands where, not who was chosen.
    Rng().Shuffle(special);
    return special;
}

void FindTheBrainrotManager::SpawnOnMarkers(const Configs& specialConfigs) {
    BrainrotSpawnMapData layout{.mapId = mapIdx};
    for (size_t i = 0; i < specialConfigs.size(); ++i) {
        const BrainRootConfig& config = *specialConfigs[i];
        // In range, since the split never returns more configs than there are markers.
        const Object& marker = *specialPos[i];
        layout.spawns.push_back(
            {config.ID, config.RarityBrainRoot, config.Source, marker.Position(), marker.Rotation()});
    }
    SpawnSaved(layout);
    // Moved from, so this must follow the spawning.
    _spawnDatas.push_back(std::move(layout));
    BrainrotSpawnPrefs::Save(_spawnDatas);
}

void FindTheBrainrotManager::SpawnSaved(const BrainrotSpawnMapData& layout) {
    for (const BrainrotSpawnInfo& spawn : layout.spawns) {
        // A saved spawn keeps the three fields of the match rule instead of a pointer, so the
        // config is looked up anew. One that no longer exists is skipped with a warning, and its
        // entry stays in the saved data.
        const FoundBrainrot kind{.ID = spawn.configId, .Source = spawn.source, .RarityBrainRoot = spawn.rarity};
        const auto config =
            std::ranges::find_if(_allConfigs, [&](const BrainRootConfig* each) { return IsSameBrainrot(*each, kind); });
        if (config == _allConfigs.end()) {
            log::Warning("Missing BrainRootConfig: {}", spawn.configId);
        } else {
            CreateBrainrot(**config, spawn.position, spawn.rotation).Init(**config, spawn.spawnType);
        }
    }
}

BrainRootController& FindTheBrainrotManager::CreateBrainrot(const BrainRootConfig& config, Vec3 position,
                                                            Quat rotation) {
    auto& brainrot = Instantiate(config.brainRootPrefab, {.position = position, .rotation = rotation})
                         .Require<BrainRootController>();
    // Conveyor items are listed here as well, which lets the hints find them. The caller still has
    // to call `Init`.
    _brainrotFullInMap.emplace_back(brainrot);
    return brainrot;
}

}  // namespace game
