#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One line of a model, controller or sound: words, among which `NAME=VALUE` ones are options. Whatever is taken from
/// it is used up. Errors are thrown as `std::runtime_error`; `ReadAssetLines` adds the file and the line.
class AssetLine {
public:
    using Option = std::pair<std::string, std::string>;

    explicit AssetLine(const std::string& text);

    bool HasWord() const { return !_words.empty(); }
    /// The next plain word; `what` names it for the error when there is none.
    std::string Word(std::string_view what);
    /// Whether the word stands anywhere in the rest of the line.
    bool Flag(std::string_view word);
    std::optional<std::string> Text(std::string_view option);
    float Number(std::string_view option, float otherwise);
    Vec3 Vector(std::string_view option, Vec3 otherwise = {});
    std::vector<Option> OtherOptions() { return std::exchange(_options, {}); }

    /// Throws when anything has been left over.
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    std::vector<Option> _options;
};

float ParseNumber(const std::string& text);
/// From "X,Y,Z".
Vec3 ParseVector(const std::string& text);
[[noreturn]] void ThrowAbout(std::string_view problem, std::string_view word);

/// Hands each line that is not blank or a comment to `read`, which must use all of it. `path` is under the asset
/// folder. `depth` counts the files that led here, to catch one that includes itself.
void ReadAssetLines(const std::string& path, int depth, const std::function<void(AssetLine&)>& read);

/// The keys of the files under `kind` ("models") in the asset folder, in order; only those in its `folder` when given.
std::vector<std::string> AssetKeys(const std::string& kind, const std::string& folder = {});

/// What `load` made of this file when it was first asked for; it is kept for the life of the process.
template <class Asset, class Load>
const Asset& CachedAsset(const std::string& fullPath, Load load) {
    static std::map<std::string, Asset> cache;
    const auto found = cache.find(fullPath);
    return found != cache.end() ? found->second : cache.emplace(fullPath, load()).first->second;
}

/// The position of the item whose `name` this is, or -1.
template <class List>
int IndexOfName(const List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace engine
