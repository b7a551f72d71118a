#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

/// Reading JSON that may have been damaged or typed by hand. The library's own conversions are plain casts, which wrap
/// or are undefined for a number that does not fit.
namespace engine {

/// Throws for a text that is malformed, or nested so deeply that copying it would exhaust the stack.
nlohmann::json ParseJson(std::string_view text);

/// Nothing unless `value` is a number within the range of `Number` (int, int64_t or float), and whole if that is.
template <class Number>
std::optional<Number> NumberIn(const nlohmann::json& value);

/// A flag, a text, a number or an enum by its number. Throws for another type and for a number that does not fit.
template <class T, class Json>
T ReadAs(const Json& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadAs<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (const std::optional<T> number = NumberIn<T>(value)) return *number;
        throw std::invalid_argument(value.is_number() ? value.dump() + " does not fit" : "a number is expected");
    } else {
        return value.template get<T>();
    }
}

/// Leaves `field` as it is when the member is missing or null. Throws as `ReadAs` does, and when `record` is no object.
template <class T, class Json>
void ReadMember(const Json& record, const char* name, T& field) {
    if (!record.is_object()) throw std::invalid_argument("a record is expected");
    const auto found = record.find(name);
    if (found != record.end() && !found->is_null()) field = ReadAs<T>(*found);
}

}  // namespace engine
