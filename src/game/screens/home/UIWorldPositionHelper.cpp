/*
 * Converts points between screen canvases and the world through the main camera, and uses the
 * first of these conversions in each late update to keep an object behind a UI element.
 */
#include "game/screens/home/UIWorldPositionHelper.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

Vec3 UIWorldPositionHelper::UiToWorld(const Object* element, float distance) {
    const Camera* camera = Camera::Main();
    return camera && element ? camera->ScreenToWorld(ui::ScreenCentre(*element), distance) : Vec3(0);
}

Vec2 UIWorldPositionHelper::WorldToUi(const Object* target, const Object* rectangle) {
    const Camera* camera = Camera::Main();
    if (!camera || !target || !rectangle) return Vec2(0);
    return ui::ScreenToLocal(*rectangle, camera->WorldToScreen(target->Position()));
}

void BehindUiElement::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // With an empty element the conversion gives zero, so the object goes to the origin instead of
    // staying where it was.
    GetObject().SetPosition(UIWorldPositionHelper::UiToWorld(element.Get(), distance));
    GetObject().SetRotation(camera->GetObject().Rotation());
}

}  // namespace game
