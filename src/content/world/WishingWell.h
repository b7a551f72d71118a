#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Scenery.h"
#include "game/data/BrainRootSource.h"

namespace content {

using namespace engine;

struct WellSettings {
    Vec3 position{};
    game::TypeWish kind = game::TypeWish::Gold;  ///< Gold, rainbow, diamond or galaxy.
    int ads = 2;                                 ///< To unlock it.
    int offerings = 3;                           ///< For one prize.
};

/// A well, with the mat on which one stands to use it on its +z side. The mat is drawn by `mats`, which may serve
/// several wells.
void AddWishingWell(const WellSettings& settings, Scenery& mats);

}  // namespace content
