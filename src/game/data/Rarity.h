#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"

namespace game {

using namespace engine;

/// `ADS` marks no class of brainrot; only the table of carrying speeds knows it.
enum class RarityBrainRoot { COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, MYTHIC, BRAINROOTGOD, SECRET, ADS = 999 };

inline constexpr int kRarityCount = 8;

/// How often each rarity is drawn, unless a spawner is given weights of its own.
inline constexpr std::array<float, kRarityCount> kRarityWeights{50, 28, 12, 6, 2, 1, 0.3f, 0.05f};

/// The rarity of that number, or `COMMON` when there is none.
constexpr RarityBrainRoot ConvertRarityBrainRoot(int index) {
    return static_cast<RarityBrainRoot>(index > 0 && index < kRarityCount ? index : 0);
}

/// The member's name, "BRAINROOTGOD".
std::string ToString(RarityBrainRoot rarity);

/// How a rarity is shown, the same on every card, gate and screen.
struct RarityStyle {
    const char* name;  ///< "Brainrot God".
    Color color;
    Color outline;  ///< For text in `color`.
};

const RarityStyle& StyleOf(RarityBrainRoot rarity);

}  // namespace game
