#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

enum class GameMode {
    DontWakeBrainrot,
    FindTheBrainrot1,
    FindTheBrainrot2,
    FindTheBrainrot3,
    EscapeTsunamiForBrainrots
};

inline constexpr std::array kGameModes{GameMode::DontWakeBrainrot, GameMode::FindTheBrainrot1,
                                       GameMode::FindTheBrainrot2, GameMode::FindTheBrainrot3,
                                       GameMode::EscapeTsunamiForBrainrots};

/// The member's name, which is also that of the mode's scene.
std::string ToString(GameMode mode);
/// Takes the exact name of a member.
std::optional<GameMode> ParseGameMode(std::string_view name);

}  // namespace game
