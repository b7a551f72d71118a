/*
 * Turns a rarity into its name in the tables and its look on screen, using the enum's number as an
 * array index.
 */
#include "game/data/Rarity.h"

namespace game {
namespace {

constexpr Color kDarkOutline = Color::Hex(0x1d1b33);

constexpr std::array<RarityStyle, kRarityCount> kRarityStyles{{
    {"Common", Color::Hex(0xbfc6d1), kDarkOutline},
    {"Uncommon", Color::Hex(0x5ddb4a), kDarkOutline},
    {"Rare", Color::Hex(0x3d9bff), kDarkOutline},
    {"Epic", Color::Hex(0xb760ff), kDarkOutline},
    {"Legendary", Color::Hex(0xffa020), kDarkOutline},
    {"Mythic", Color::Hex(0xff4350), kDarkOutline},
    {"Brainrot God", Color::Hex(0x35ecf2), kDarkOutline},
    {"Secret", Color::Hex(0x15151d), kWhite},
}};

}  // namespace

std::string ToString(RarityBrainRoot rarity) {
    constexpr std::array kNames{"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "MYTHIC", "BRAINROOTGOD", "SECRET"};
    // `ADS` is 999, far past the array, so it is answered first; `at` throws for any other number
    // without a name.
    return rarity == RarityBrainRoot::ADS ? "ADS" : kNames.at(static_cast<size_t>(rarity));
}

const RarityStyle& StyleOf(RarityBrainRoot rarity) {
    // The conversion keeps the index inside the array: `ADS` becomes 0 and is styled as Common.
    return kRarityStyles[static_cast<size_t>(ConvertRarityBrainRoot(static_cast<int>(rarity)))];
}

}  // namespace game
