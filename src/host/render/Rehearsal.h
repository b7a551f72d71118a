#pragma once

#include "engine/graphics/DrawList.h"

namespace host {

/// Pictures with nothing to see in them, which between them use every program of the 3D pass in every state. Drivers
/// compile at the first use, and that takes long enough to be felt in play.
std::vector<engine::DrawList> RehearsalPictures();

}  // namespace host
