#pragma once

#include "engine/core/Math.h"

namespace content {

/// The garden behind the home screen and the camera that looks at it, laid out around the feet of a hero who faces -z.
void AddHomeGarden(engine::Vec3 heroPosition);

}  // namespace content
