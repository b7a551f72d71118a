/*
 * Splits a line at white space and hands the words out from the front, converting them strictly.
 * Taking a word removes it, so callers read their arguments in order and finish with `RequireEnd`;
 * only `AreNumbers` looks ahead without taking.
 */
#include "playtest/Words.h"

#include <charconv>
#include <sstream>

#include "harness/Target.h"

namespace playtest {
namespace {

using harness::Failure;

template <class Value>
std::optional<Value> Parsed(const std::string& word) {
    Value value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "5s" is no number, nor is "1.5" a whole one.
    const bool whole = error == std::errc() && end == word.data() + word.size();
    // `from_chars` accepts "inf" and "nan", which are refused here so that range checks can rely
    // on finite values.
    return whole && std::isfinite(static_cast<double>(value)) ? std::optional(value) : std::nullopt;
}

template <class Value>
Value Required(const std::string& word, const char* kind) {
    const std::optional<Value> value = Parsed<Value>(word);
    if (!value) throw Failure("\"" + word + "\" is not " + kind);
    return *value;
}

}  // namespace

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; stream >> word;) _words.push_back(word);
}

std::string Words::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

float Words::Number() {
    return Required<float>(Word(), "a number");
}
int64_t Words::Integer() {
    return Required<int64_t>(Word(), "a whole number");
}
engine::Vec2 Words::Pixel() {
    // Braces evaluate from left to right, so x is taken before y; parentheses would not promise
    // that.
    return {Number(), Number()};
}
engine::Vec3 Words::Place() {
    return {Number(), Number(), Number()};
}

bool Words::AreNumbers(size_t count) const {
    return _words.size() == count &&
           std::ranges::all_of(_words, [](const std::string& word) { return Parsed<float>(word).has_value(); });
}

std::string Words::Rest() {
    // The first `Word` throws when nothing is left. Words are joined by single spaces, however
    // many the line had.
    std::string rest = Word();
    while (!IsEmpty()) rest += " " + Word();
    return rest;
}

float Words::SecondsAtEnd(float fallback) {
    // A name that ends in a number needs a limit after it: "Slot 2 10" leaves "Slot 2", but "Slot
    // 2" leaves "Slot" with a limit of 2.
    const std::optional<float> seconds = _words.size() > 1 ? Parsed<float>(_words.back()) : std::nullopt;
    if (seconds) _words.pop_back();
    return seconds.value_or(fallback);
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw Failure("\"" + _words.front() + "\" is one argument too many");
}

}  // namespace playtest
