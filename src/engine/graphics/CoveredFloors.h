#pragma once

#include "engine/graphics/Tessellation.h"

/// Leaves out of a floor the stretches on which other floors lie, so that their pixels are not shaded twice.
namespace engine {

/// The space that a large, opaque, upright part is sure to fill, with sides along the axes.
std::optional<Bounds> CoverOf(const Part& part);

/// Cuts out of the top of a part's surface what `covers` hide, if the part is a large, level, unturned box.
void LeaveOutCoveredFloor(Tessellation& surface, const Part& floor, std::span<const Bounds> covers);

}  // namespace engine
