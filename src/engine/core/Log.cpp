/*
 * Writes log lines to stderr and passes them to the listeners of `onLine`. `Facade` applies the
 * level's switch and formats the text, then `Write` adds the colour; `Write` checks `enabled`
 * itself because it can be called directly.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"

namespace engine::log {

Switches& Settings() {
    return RunLocal<Switches>();
}

void Write(Level level, std::string_view text, Tint tint) {
    if (!Settings().enabled) return;
    // Terminal colour codes in the order of `Tint`, which indexes them; both must change together.
    constexpr int kTerminalColors[] = {0, 32, 33, 31, 36};
    const std::string line = tint != Tint::None && App().colouredLog
                                 ? fmt::format("\x1b[{}m{}\x1b[0m\n", kTerminalColors[static_cast<int>(tint)], text)
                                 : fmt::format("{}\n", text);
    std::fputs(line.c_str(), stderr);
    // Listeners get the bare text, without colour codes or line break.
    Settings().onLine.Emit(level, std::string(text));
}

void Facade(Level level, Tint tint, fmt::string_view format, fmt::format_args args) {
    const Switches& on = Settings();
    const bool wanted = level == Level::Info ? on.info : level == Level::Warning ? on.warning : on.error;
    // Formatting waits for the switches, so an unwanted line does not pay for it.
    if (on.enabled && wanted) Write(level, fmt::vformat(format, args), tint);
}

}  // namespace engine::log
