#pragma once

#include <string>

namespace engine {

/// Small values by key, kept in "preferences.json" under the rules of every save file. Each change is saved. A key
/// that is absent, or holds another type or a number that does not fit, reads as the fallback.
struct Preferences {
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace engine
