#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

struct PortraitSettings {
    float yaw = -30;    ///< Where the viewer stands: 0 in front of the model, 90 at its right hand.
    float pitch = 14;   ///< How far the viewer looks down.
    float fill = 0.9f;  ///< The share of the picture that the model spans.
};

/// The square view that a model at rest at the origin just fills.
Viewpoint FramePortrait(const Model& model, const PortraitSettings& settings = {});

/// The picture of a model at rest, as an icon shows it.
DrawList Portrait(const Model& model, Finish finish, const PortraitSettings& settings = {});

}  // namespace engine
