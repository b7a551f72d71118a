/*
 * Maps variants to names and wishes to variants, using the enum's number as the index into an
 * array.
 */
#include "game/data/BrainRootSource.h"

namespace game {

std::string ToString(BrainRootSource source) {
    constexpr std::array kNames{"Normal", "Snow", "Rainbow", "Gold", "Diamond", "BloodMoon", "Galaxy", "Undead"};
    const auto index = static_cast<size_t>(source);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(source));
}

BrainRootSource SourceOf(TypeWish typeWish) {
    using enum BrainRootSource;
    // Follows the order of TypeWish, where Gold is 0 and None, 7, falls past the end.
    constexpr std::array kByWish{Gold, Snow, Rainbow, Diamond, BloodMoon, Galaxy, Undead};
    const auto index = static_cast<size_t>(typeWish);
    return index < kByWish.size() ? kByWish[index] : Normal;
}

}  // namespace game
