/*
 * Converts modes to their names and back through one table, so the two directions can't disagree.
 */
#include "game/core/GameMode.h"

namespace game {

std::string ToString(GameMode mode) {
    // Indexed by the enumerator's value, so the order must follow the enum; at() throws for a
    // value past the last name.
    constexpr std::array kNames{"DontWakeBrainrot", "FindTheBrainrot1", "FindTheBrainrot2", "FindTheBrainrot3",
                                "EscapeTsunamiForBrainrots"};
    return kNames.at(static_cast<size_t>(mode));
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
    for (const GameMode mode : kGameModes) {
        if (ToString(mode) == name) return mode;
    }
    return std::nullopt;
}

}  // namespace game
