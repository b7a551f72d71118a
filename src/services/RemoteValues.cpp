/*
 * Turns the text that a concrete service returns from Text() into a boolean or an integer, and
 * throws when the text does not fit the type.
 */
#include "services/RemoteValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace services {

bool RemoteValues::Boolean(const std::string& key) const {
    std::string word = Text(key);
    // The detour through unsigned char matters because std::tolower is undefined for negative char
    // values.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto isOneOf = [&](std::initializer_list<std::string_view> words) { return std::ranges::count(words, word); };
    if (isOneOf({"true", "1", "yes", "on"})) return true;
    if (isOneOf({"false", "0", "no", "off", ""})) return false;
    throw std::invalid_argument("it is neither true nor false");
}

int RemoteValues::Integer(const std::string& key) const {
    const std::string text = Text(key);
    const char* end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the parse to stop at the end refuses "12abc"; an empty text fails too. "1e3"
    // passes and gives 1000.
    if (error != std::errc() || stop != end) throw std::invalid_argument("it is not a number");
    // Written as a negation so that NaN, which from_chars accepts, is refused as well.
    if (!(std::abs(number) <= std::numeric_limits<int>::max())) throw std::out_of_range("it is out of range");
    return static_cast<int>(number);
}

}  // namespace services
