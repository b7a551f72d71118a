#pragma once

#include <functional>
#include <vector>

#include "game/world/brainrot/BrainRootController.h"

// What the find mode remembers: two JSON texts in the preferences.
namespace game {

/// A config as it was when it was found.
struct FoundBrainrot {
    int ID = 0;
    std::string Name;
    BrainRootSource Source = BrainRootSource::Normal;
    float bonus = 0;
    bool IsCollected = false;
    game::RarityBrainRoot RarityBrainRoot = game::RarityBrainRoot::COMMON;
};

/// The match rule, for configs and records of them.
template <class A, class B>
bool IsSameBrainrot(const A& a, const B& b) {
    return a.ID == b.ID && a.Source == b.Source && a.RarityBrainRoot == b.RarityBrainRoot;
}

/// The collection, which the three maps share.
struct BrainrotFindModel {
    std::vector<FoundBrainrot> collection;

    bool IsCollected(const BrainRootConfig& config) const;
    /// Tells `callback` at once whether the config was new. Saving is left to the caller.
    void AddIfNotExists(const BrainRootConfig& config, const std::function<void(bool)>& callback);
};

/// Where one brainrot stands.
struct BrainrotSpawnInfo {
    int configId = 0;
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;
    BrainRootSource source = BrainRootSource::Normal;
    Vec3 position{};
    Quat rotation = kNoRotation;
    BrainRootSpawnType spawnType = BrainRootSpawnType::PlayArea;
};

/// The layout of one map, drawn on its first visit.
struct BrainrotSpawnMapData {
    int mapId = 0;
    std::vector<BrainrotSpawnInfo> spawns;
};

// In both stores a text that cannot be parsed is reported, moved to "<KEY>.damaged" and read as missing.

struct BrainrotPrefs {
    static constexpr const char* KEY = "BRAINROT_COLLECTION";

    static BrainrotFindModel Load();
    static void Save(const BrainrotFindModel& model);
    static void Clear();
};

struct BrainrotSpawnPrefs {
    static constexpr const char* KEY = "BRAINROT_SPAWN_DATA";

    static std::vector<BrainrotSpawnMapData> Load();
    static void Save(const std::vector<BrainrotSpawnMapData>& datas);
};

}  // namespace game
