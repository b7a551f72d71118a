#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::nav {

/// A point of the ground and the polygon it belongs to, which the point alone leaves open where stairs meet a floor.
/// Good until the mesh changes.
struct Place {
    uint32_t polygon = 0;
    Vec3 point{};
};

}  // namespace engine::nav
