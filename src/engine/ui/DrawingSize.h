#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

/// The size of assets/sprites/<key>.svg in its own units. Absent when the drawing is missing or does not say.
std::optional<Vec2> DrawingSize(const std::string& key);

}  // namespace engine::ui
