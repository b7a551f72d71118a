#pragma once

#include "content/world/MapBuilder.h"

namespace content {

/// A slot on a floor. Its origin is the pad on which coins are collected, and its brainrot stands behind that, facing
/// along `yaw`.
void AddSlot(MapBuilder& floor, Vec3 pad, float yaw, Color color);

}  // namespace content
