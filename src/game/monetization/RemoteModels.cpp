/*
 * Turns the remote JSON texts into typed settings and answers lookups by ad type, game mode or
 * map. Both Parse functions go through ParseEntries, which cleans the text, checks its shape and
 * fills a map of entries by key. The lookups build the same keys from enumerations and give a
 * default entry for a key that is not there.
 */
#include "game/monetization/RemoteModels.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/CheckedJson.h"
#include "game/core/GameMode.h"

namespace game {

using namespace engine;

namespace {

// Indexed by AdsMonetizeType, so the order must follow that enumeration. The names are also the
// keys looked up in the remote JSON.
constexpr const char* kAdTypeNames[] = {"Banner", "AdsBreak", "Inter", "Reward", "AOA", "MREC"};

constexpr const char* DEFAULT_MINIGAME_JSON = R"({
    "DontWakeBrainrot": {"isLock": false, "popularity": "Hot", "position": 1},
    "FindTheBrainrot1": {"isLock": false, "popularity": "Hot", "position": 2},
    "EscapeTsunamiForBrainrots": {"isLock": false, "popularity": "New", "position": 3},
})";

/// These values are typed by hand, so a comma after the last member is forgiven.
std::string WithoutTrailingCommas(std::string json) {
    // Tracks whether the scan is inside a string, so a comma in a text value is kept.
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inString = !inString;
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (inString && json[i] == '\\') ++i;
        if (inString || json[i] != ',') continue;
        const size_t next = json.find_first_not_of(" \t\r\n", i + 1);
        // In {"a": 1, } the comma becomes a space, which leaves the length unchanged. Only a comma
        // before a closing brace is replaced; one before a closing bracket stays.
        if (next != std::string::npos && json[next] == '}') json[i] = ' ';
    }
    return json;
}

void ReadEntry(const nlohmann::json& json, AdsMonetizeEntity& entry) {
    ReadMember(json, "isActive", entry.isActive);
    ReadMember(json, "isFirstShow", entry.isFirstShow);
    ReadMember(json, "adsMax", entry.adsMax);
    ReadMember(json, "adsScriptActivationTime", entry.adsScriptActivationTime);
    ReadMember(json, "cappingTime", entry.cappingTime);
}

void ReadEntry(const nlohmann::json& json, MinigameEntity& entry) {
    ReadMember(json, "isLock", entry.isLock);
    ReadMember(json, "position", entry.position);
    ReadMember(json, "popularity", entry.popularity);
}

// The type of the map's values picks the ReadEntry overload. A text or an entry of the wrong shape
// throws, so a caller gets the whole map or none of it.
template <class Entries>
Entries ParseEntries(const std::string& text) {
    const nlohmann::json json = ParseJson(WithoutTrailingCommas(text));
    if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
    Entries entries;
    for (const auto& [key, entry] : json.items()) {
        if (!entry.is_object()) throw std::invalid_argument("its entry \"" + key + "\" is not a JSON object");
        // entries[key] creates the entry with its defaults first, so a member that ReadMember
        // leaves alone keeps its default.
        ReadEntry(entry, entries[key]);
    }
    return entries;
}

template <class Entry>
Entry EntryOrDefault(const std::map<std::string, Entry>& entries, const std::string& key) {
    // Uses find because the map is const and a lookup must not add entries.
    const auto found = entries.find(key);
    return found == entries.end() ? Entry{} : found->second;
}

void LogCards(const MinigameRemoteConfigs::Entries& cards) {
    for (const auto& [key, entry] : cards) {
        log::Info("Key: {} | isLock: {} | ranking: {} | popular: {}", key, entry.isLock, entry.position,
                  entry.popularity);
    }
}

// Map names count from 1, so index 0 gives Map1.
std::string MapKey(int index) {
    return fmt::format("Map{}", index + 1);
}

}  // namespace

const char* NameOf(AdsMonetizeType type) {
    // The index is not checked, so each ad type needs a name in the table.
    return kAdTypeNames[static_cast<size_t>(type)];
}

AdsMonetizeModel::AdsMonetizeModel() {
    // Gives each ad type an entry with default values, so the list is complete before a remote one
    // replaces it.
    for (const char* name : kAdTypeNames) adsMonetizeList.try_emplace(name);
}

AdsMonetizeModel::AdsMonetizeModel(Entries entries) : adsMonetizeList(std::move(entries)) {
    for (const auto& [key, entry] : adsMonetizeList) {
        log::Info("Key: {} | isActive: {} | adsMax: {} | ActivationTime: {} | capping: {}", key, entry.isActive,
                  entry.adsMax, entry.adsScriptActivationTime, entry.cappingTime);
    }
}

AdsMonetizeModel AdsMonetizeModel::Parse(const std::string& json) {
    return AdsMonetizeModel(ParseEntries<Entries>(json));
}

AdsMonetizeEntity AdsMonetizeModel::GetAdsRemoteConfig(AdsMonetizeType type) const {
    return EntryOrDefault(adsMonetizeList, NameOf(type));
}

// The built-in text takes the same path as a remote one, and its last comma relies on
// WithoutTrailingCommas.
MinigameRemoteConfigs::MinigameRemoteConfigs() : minigames(ParseEntries<Entries>(DEFAULT_MINIGAME_JSON)) {}

MinigameRemoteConfigs::MinigameRemoteConfigs(Entries entries) : minigames(std::move(entries)) {
    LogCards(minigames);
}

MinigameRemoteConfigs MinigameRemoteConfigs::Parse(const std::string& json) {
    return MinigameRemoteConfigs(ParseEntries<Entries>(json));
}

MinigameEntity MinigameRemoteConfigs::GetMinigameRemoteConfig(GameMode mode) const {
    // The text from ToString must match the JSON key exactly, or the mode gets a default entry.
    return EntryOrDefault(minigames, ToString(mode));
}

MapRemoteConfigs::MapRemoteConfigs() {
    // The bound is inclusive, so Map24 gets an entry too. Index 4, for example, becomes Map5 at
    // position 5.
    for (int index = 0; index <= static_cast<int>(MapType::Map24); ++index) {
        maps[MapKey(index)] = {.position = index + 1, .popularity = "Hot"};
    }
}

MapRemoteConfigs::MapRemoteConfigs(Entries entries) : maps(std::move(entries)) {
    LogCards(maps);
}

MapEnty MapRemoteConfigs::GetMapRemoteConfig(MapType map) const {
    return EntryOrDefault(maps, MapKey(static_cast<int>(map)));
}

}  // namespace game
