/*
 * Reads text assets line by line. Each line is split into words and options, a callback takes out
 * what it understands, and whatever is left over is an error. The parsing functions throw without
 * knowing the place; `ReadAssetLines` catches that and puts the path and line number in front. It
 * also lists the files of a folder as sorted keys.
 */
#include "engine/core/AssetText.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/App.h"

namespace engine {

AssetLine::AssetLine(const std::string& text) {
    // The comment is cut off before splitting, so `//` ends the line even inside an option's
    // value.
    std::istringstream stream(text.substr(0, text.find("//")));
    for (std::string word; stream >> word;) {
        // Only the first `=` splits, so `a=b=c` is option `a` with the value `b=c`.
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            _words.push_back(word);
        } else {
            _options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        }
    }
}

std::string AssetLine::Word(std::string_view what) {
    if (_words.empty()) throw std::runtime_error(fmt::format("expected {}", what));
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

bool AssetLine::Flag(std::string_view word) {
    // Removes every copy of the word, so a repeated flag leaves nothing behind for `ExpectEnd`.
    return std::erase(_words, word) > 0;
}

std::optional<std::string> AssetLine::Text(std::string_view option) {
    // Takes the first option of that name. A duplicate stays in the list and makes `ExpectEnd`
    // throw, unless it is asked for again.
    const auto found = std::ranges::find(_options, option, &Option::first);
    if (found == _options.end()) return std::nullopt;
    std::string value = std::move(found->second);
    _options.erase(found);
    return value;
}

float AssetLine::Number(std::string_view option, float otherwise) {
    const auto text = Text(option);
    // The fallback covers only a missing option; one that is present but malformed throws.
    return text ? ParseNumber(*text) : otherwise;
}

Vec3 AssetLine::Vector(std::string_view option, Vec3 otherwise) {
    const auto text = Text(option);
    return text ? ParseVector(*text) : otherwise;
}

void AssetLine::ExpectEnd() const {
    if (!_words.empty()) ThrowAbout("unexpected word", _words.front());
    if (!_options.empty()) ThrowAbout("unexpected option", _options.front().first);
}

float ParseNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `*end` is the string's closing zero when all the text was used; in "1.5x" it is the `x`. The
    // last test is needed because `from_chars` accepts "inf" and "nan".
    if (error != std::errc() || *end || !std::isfinite(value)) ThrowAbout("expected a number, not", text);
    return value;
}

Vec3 ParseVector(const std::string& text) {
    // With exactly two commas, the searches from the front and the back find different ones. An
    // empty part, as in "1,,3", is then refused by `ParseNumber`.
    if (std::ranges::count(text, ',') != 2) ThrowAbout("expected X,Y,Z, not", text);
    const size_t first = text.find(','), second = text.rfind(',');
    return {ParseNumber(text.substr(0, first)), ParseNumber(text.substr(first + 1, second - first - 1)),
            ParseNumber(text.substr(second + 1))};
}

void ThrowAbout(std::string_view problem, std::string_view word) {
    throw std::runtime_error(fmt::format("{} '{}'", problem, word));
}

void ReadAssetLines(const std::string& path, int depth, const std::function<void(AssetLine&)>& read) {
    constexpr int kDeepest = 8;
    // Depths 0 to 8 are read and 9 throws. This ends a cycle only if `read` passes a greater depth
    // for each nested file.
    if (depth > kDeepest) ThrowAbout("files include each other at", path);
    std::ifstream file(App().AssetPath(path));
    if (!file) ThrowAbout("cannot read", path);
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        ++number;
        try {
            AssetLine line(text);
            if (line.HasWord()) read(line);
            // Runs for lines without a plain word too: a blank one passes, but one with only
            // options throws.
            line.ExpectEnd();
        } catch (const std::runtime_error& error) {
            // The new error has the type caught here, so a nested file's error gains the place of
            // each including line on its way out.
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
}

std::vector<std::string> AssetKeys(const std::string& kind, const std::string& folder) {
    const std::filesystem::path root = App().AssetPath(kind);
    std::vector<std::string> keys;
    std::error_code noSuchFolder;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder, noSuchFolder)) {
        // Keys are relative to the kind's folder even when `folder` narrows the search:
        // `props/tree.txt` under "models" becomes `props/tree`.
        if (file.is_regular_file()) keys.push_back(file.path().lexically_relative(root).replace_extension());
    }
    // Directory iteration has no set order.
    std::ranges::sort(keys);
    return keys;
}

}  // namespace engine
