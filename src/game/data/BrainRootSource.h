#pragma once

#include <array>
#include <string>

namespace game {

/// The variant of a brainrot. Saved by number.
enum class BrainRootSource { Normal, Snow, Rainbow, Gold, Diamond, BloodMoon, Galaxy, Undead };

/// The variants that have a table and a collection of their own. The normal table serves the others.
inline constexpr std::array kTabledSources{BrainRootSource::Normal, BrainRootSource::Rainbow, BrainRootSource::Gold,
                                           BrainRootSource::Diamond, BrainRootSource::Galaxy};

/// The kind of a wishing well.
enum class TypeWish { Gold, Snow, Rainbow, Diamond, BloodMoon, Galaxy, Undead, None };

/// The member's name, or the number of a value that is no member.
std::string ToString(BrainRootSource source);
/// The variant of the same name; `Normal` for `None`.
BrainRootSource SourceOf(TypeWish typeWish);

}  // namespace game
