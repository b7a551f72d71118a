/*
 * Holds the preferences as one JSON object in memory, read from the file on first use. Getters
 * look into that object; a change edits it and passes the whole of it to saves::Save.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/RunLocal.h"
#include "engine/storage/CheckedJson.h"
#include "engine/storage/SaveFiles.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kPreferencesFile = "preferences.json";

struct PreferenceValues {
    PreferenceValues() {
        // A missing or damaged file does not get as far as this assignment, so values stays an
        // empty object.
        saves::Load(kPreferencesFile, [this](const json& record) { values = record; });
    }

    json values = json::object();
};

json& Values() {
    return RunLocal<PreferenceValues>().values;
}

/// Null for a key that is absent.
const json& Stored(const std::string& key) {
    // One shared null to refer to: it is neither a number nor a string, so the getters turn it
    // into their fallback.
    static const json kAbsent;
    const auto found = Values().find(key);
    return found == Values().end() ? kAbsent : *found;
}

void WritePreference(const std::string& key, json value) {
    Values()[key] = std::move(value);
    saves::Save(kPreferencesFile, Values());
}

}  // namespace

// True also for a value of another type, for which a getter returns its fallback.
bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // The erase call returns how many members it removed, so an absent key causes no save.
    if (Values().erase(key)) saves::Save(kPreferencesFile, Values());
}

void Preferences::DeleteAll() {
    Values().clear();
    saves::Save(kPreferencesFile, Values());
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return NumberIn<int>(Stored(key)).value_or(fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) {
    return NumberIn<float>(Stored(key)).value_or(fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const json& stored = Stored(key);
    return stored.is_string() ? stored.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    WritePreference(key, value);
}
// The number is kept as a double, which holds a finite float exactly, so GetFloat returns the same
// value.
void Preferences::SetFloat(const std::string& key, float value) {
    WritePreference(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    WritePreference(key, value);
}

}  // namespace engine
