#pragma once

namespace game {

/// The find mode's two helps: a line to the nearest brainrot, and a jetpack flight.
enum class BoosterType { AutoFind, Jectpack };

inline constexpr float kJetpackFlightSeconds = 15;

}  // namespace game
