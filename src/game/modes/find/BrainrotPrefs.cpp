/*
 * Turns the find mode's collection and the spawn layouts of its maps into JSON text in the
 * preferences, and back. Saving goes through the Write overloads, loading through LoadList, which
 * parses the text and gives each item to a reader. An exception on the way makes LoadList move the
 * whole text to another key and return an empty list, so one bad item costs the list but not the
 * stored text. The collection itself changes only in memory until Save is called.
 */
#include "game/modes/find/BrainrotPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/storage/CheckedJson.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;  ///< For writing.
using Stored = nlohmann::json;        ///< For reading.

constexpr float kFarthestPlace = 100'000;

/// Stands for a reference to an asset, which would mean nothing to a later run.
const Json kAssetReference{{"instanceID", 0}};

/// The member's items; none when it is missing.
Stored::array_t ListOf(const Stored& record, const char* member) {
    // Only a missing member gives the empty list. One of another type, null included, throws, and
    // LoadList deals with it.
    return record.value(member, Stored::array_t{});
}

Json Write(const FoundBrainrot& found) {
    // A braced list made up of name and value pairs becomes a JSON object, and the ordered type
    // keeps the members in this order.
    return {{"ID", found.ID},
            {"levelConfigs", kAssetReference},
            {"Name", found.Name},
            {"Source", found.Source},
            {"bonus", found.bonus},
            {"IsCollected", found.IsCollected},
            {"visual", kAssetReference},
            {"RarityBrainRoot", found.RarityBrainRoot},
            {"brainRootPrefab", kAssetReference}};
}

// The asset references are not read back; those fields stay as a new FoundBrainrot has them.
FoundBrainrot ReadFound(const Stored& stored) {
    FoundBrainrot found;
    ReadMember(stored, "ID", found.ID);
    ReadMember(stored, "Name", found.Name);
    ReadMember(stored, "Source", found.Source);
    ReadMember(stored, "bonus", found.bonus);
    ReadMember(stored, "IsCollected", found.IsCollected);
    ReadMember(stored, "RarityBrainRoot", found.RarityBrainRoot);
    return found;
}

Json Write(const BrainrotSpawnInfo& spawn) {
    const Vec3 p = spawn.position;
    const Quat q = spawn.rotation;
    return {{"configId", spawn.configId},
            {"rarity", spawn.rarity},
            {"source", spawn.source},
            {"position", {{"x", p.x}, {"y", p.y}, {"z", p.z}}},
            {"rotation", {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}},
            {"spawnType", spawn.spawnType}};
}

// Serves both kinds of place: the length is 3 for a position, so w is read only for a rotation.
template <class Vector>
void ReadAxes(const Stored& record, const char* member, Vector& vector) {
    constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    const Stored stored = record.value(member, Stored::object());
    for (int axis = 0; axis < Vector::length(); ++axis) {
        ReadMember(stored, kAxes[axis], vector[axis]);
        // A coordinate of 100,000 still passes and 100,001 throws. The exception reaches LoadList,
        // so a single such place sets all layouts aside.
        if (std::abs(vector[axis]) > kFarthestPlace) throw std::out_of_range("a place lies far outside the map");
    }
}

BrainrotSpawnInfo ReadSpawn(const Stored& stored) {
    BrainrotSpawnInfo spawn;
    ReadMember(stored, "configId", spawn.configId);
    ReadMember(stored, "rarity", spawn.rarity);
    ReadMember(stored, "source", spawn.source);
    ReadAxes(stored, "position", spawn.position);
    ReadAxes(stored, "rotation", spawn.rotation);
    ReadMember(stored, "spawnType", spawn.spawnType);
    return spawn;
}

BrainrotSpawnMapData ReadLayout(const Stored& stored) {
    BrainrotSpawnMapData layout;
    ReadMember(stored, "mapId", layout.mapId);
    for (const Stored& spawn : ListOf(stored, "spawns")) layout.spawns.push_back(ReadSpawn(spawn));
    return layout;
}

template <class Item>
Json WriteAll(const std::vector<Item>& items) {
    // Begun as an array and not left null, so that an empty list is stored as one; ListOf would
    // throw on null when it is loaded.
    Json list = Json::array();
    for (const Item& item : items) list.push_back(Write(item));
    return list;
}

// Moves an unreadable text out of the way, so that the next load finds no key and does not fail on
// it again.
void SetAside(const std::string& key, const std::string& text, const std::string& reason) {
    std::string keptAs = key + ".damaged";
    // Earlier damaged copies are never overwritten: the suffixes run .damaged, .damaged2,
    // .damaged3 and so on to the first free one.
    for (int number = 2; Preferences::HasKey(keptAs); ++number) keptAs = key + ".damaged" + std::to_string(number);
    // Copied before the original is deleted, so the text is under at least one key throughout.
    Preferences::SetString(keptAs, text);
    Preferences::DeleteKey(key);
    ReportProblem("the preference " + key + " cannot be read and is kept as " + keptAs + ": " + reason);
}

/// The list that is the one member of the preference's text.
template <class Item>
std::vector<Item> LoadList(const char* key, const char* member, Item (*read)(const Stored&)) {
    if (!Preferences::HasKey(key)) return {};
    const std::string text = Preferences::GetString(key);
    try {
        std::vector<Item> items;
        // ListOf returns a list of its own, so the loop does not depend on the parsed document, a
        // temporary that may be gone by then.
        for (const Stored& stored : ListOf(ParseJson(text), member)) items.push_back(read(stored));
        return items;
    } catch (const std::exception& error) {
        SetAside(key, text, error.what());
        // Items read before the failure are dropped too; the caller gets all of the list or none.
        return {};
    }
}

// The pointer leads into the model's collection and is valid only until that vector changes.
const FoundBrainrot* FindEntry(const BrainrotFindModel& model, const BrainRootConfig& config) {
    for (const FoundBrainrot& entry : model.collection) {
        if (IsSameBrainrot(entry, config)) return &entry;
    }
    return nullptr;
}

}  // namespace

bool BrainrotFindModel::IsCollected(const BrainRootConfig& config) const {
    const FoundBrainrot* entry = FindEntry(*this, config);
    // An entry may exist with its flag unset, so being listed is not enough.
    return entry && entry->IsCollected;
}

// A brainrot already listed is left as it is, even if its flag is unset. Nothing is stored here.
void BrainrotFindModel::AddIfNotExists(const BrainRootConfig& config, const std::function<void(bool)>& callback) {
    const bool isNew = !FindEntry(*this, config);
    if (isNew) {
        // Marks the shared config as well, through a const reference, so the flag must stay a
        // mutable member.
        config.IsCollected = true;
        collection.push_back({.ID = config.ID,
                              .Name = config.Name,
                              .Source = config.Source,
                              .bonus = config.bonus,
                              .IsCollected = true,
                              .RarityBrainRoot = config.RarityBrainRoot});
    }
    // Called in both cases, and only after the entry is in, so a callback that saves the model
    // includes it.
    callback(isNew);
}

BrainrotFindModel BrainrotPrefs::Load() {
    return {LoadList(KEY, "collection", ReadFound)};
}

void BrainrotPrefs::Save(const BrainrotFindModel& model) {
    // The double braces make an object with one member, the form that LoadList expects; its name
    // must match the one given in Load.
    Preferences::SetString(KEY, Json{{"collection", WriteAll(model.collection)}}.dump());
}

void BrainrotPrefs::Clear() {
    Preferences::DeleteKey(KEY);
}

std::vector<BrainrotSpawnMapData> BrainrotSpawnPrefs::Load() {
    return LoadList(KEY, "datas", ReadLayout);
}

void BrainrotSpawnPrefs::Save(const std::vector<BrainrotSpawnMapData>& datas) {
    Json layouts = Json::array();
    // Each layout is written by hand here, with the member names that ReadLayout looks for.
    for (const auto& layout : datas) layouts.push_back({{"mapId", layout.mapId}, {"spawns", WriteAll(layout.spawns)}});
    Preferences::SetString(KEY, Json{{"datas", layouts}}.dump());
}

}  // namespace game
