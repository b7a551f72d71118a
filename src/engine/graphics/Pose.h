#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How far a bone has moved from its rest, about its pivot and in its parent's frame.
struct BonePose {
    Vec3 offset{};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// One entry for each bone of a model.
using Pose = std::vector<BonePose>;

}  // namespace engine
