#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Between screen canvases and the world. Both give zero when an input or the main camera is missing.
namespace UIWorldPositionHelper {

/// The point behind a UI element, `distance` in front of the main camera.
Vec3 UiToWorld(const Object* element, float distance);
/// Where an object of the world is seen, in canvas units from the middle of `rectangle`.
Vec2 WorldToUi(const Object* target, const Object* rectangle);

}  // namespace UIWorldPositionHelper

/// Holds its object in the world right behind a UI element, facing as the camera does, so that particles can decorate
/// the screen.
class BehindUiElement : public Component {
public:
    Ref<Object> element;
    float distance = 3;

protected:
    void LateUpdate() override;
};

}  // namespace game
