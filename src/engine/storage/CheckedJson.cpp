/*
 * Parses JSON and takes numbers out of it with range checks in place of plain casts. ParseJson
 * measures the nesting of the parsed value before handing it on, and NumberIn tests integers and
 * floating-point values by separate rules.
 */
#include "engine/storage/CheckedJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 32;

void CheckNesting(const json& value, int depth) {
    if (!value.is_structured()) return;
    // The outermost array or object is depth 1, so 32 levels pass and the 33rd throws; plain
    // values inside add no level.
    if (depth > kDeepestNesting) throw std::invalid_argument("it is nested too deeply");
    for (const json& child : value) CheckNesting(child, depth + 1);
}

template <class Integer, class Stored>
std::optional<Integer> Narrowed(Stored number) {
    // For an int, 4294967297 gives nothing here, where a cast would wrap it to 1.
    if (!std::in_range<Integer>(number)) return std::nullopt;
    return static_cast<Integer>(number);
}

}  // namespace

json ParseJson(std::string_view text) {
    json parsed = json::parse(text);
    CheckNesting(parsed, 1);
    return parsed;
}

template <class Number>
std::optional<Number> NumberIn(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if constexpr (std::is_integral_v<Number>) {
        // Integers are compared as integers, since a double holds them all exactly only up to
        // 2^53.
        if (value.is_number_unsigned()) return Narrowed<Number>(value.get<uint64_t>());
        if (value.is_number_integer()) return Narrowed<Number>(value.get<int64_t>());
        // The lowest value is a power of two, which a double holds exactly; the highest is not.
        constexpr double kBound = -static_cast<double>(std::numeric_limits<Number>::lowest());
        if (std::abs(number) >= kBound || number != std::trunc(number)) return std::nullopt;
    } else if (!(std::abs(number) <= std::numeric_limits<Number>::max())) {
        // The negated test also catches NaN, for which the comparison is false.
        return std::nullopt;
    }
    return static_cast<Number>(number);
}

// The template's body is visible in this file alone, so another type needs its own line here.
template std::optional<int> NumberIn(const json&);
template std::optional<int64_t> NumberIn(const json&);
template std::optional<float> NumberIn(const json&);

}  // namespace engine
