#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Signal.h"

/// The diagnostic log. Failures that must always be seen go through Fault.h instead.
namespace engine::log {

enum class Level { Info, Warning, Error };
enum class Tint { None, Green, Yellow, Red, Cyan };

struct Switches {
    bool enabled = false;  ///< The logger itself; off until the game turns it on.
    bool info = true;      ///< The facade's three switches.
    bool warning = true;
    bool error = true;
    Signal<Level, std::string> onLine;  ///< Every line written, for a console.
};
Switches& Settings();

/// Writes a line to stderr, past the facade's switches.
void Write(Level level, std::string_view text, Tint tint = Tint::None);

/// The coloured facade: writes when the level's switch is on.
void Facade(Level level, Tint tint, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Facade(Level::Info, Tint::None, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(Tint tint, fmt::format_string<Args...> format, Args&&... args) {
    Facade(Level::Info, tint, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Facade(Level::Warning, Tint::Yellow, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Facade(Level::Error, Tint::Red, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
