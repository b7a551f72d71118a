/*
 * Gives its object the main camera's direction each frame while the object's position is in view.
 */
#include "game/core/LookatCamera.h"

#include "engine/graphics/Camera.h"

namespace game {

void LookatCamera::Start() {
    cameraMain = Camera::Main();
}

void LookatCamera::Update() {
    if (!cameraMain || !cameraMain->IsLive()) return;
    const Vec3 seenAt = cameraMain->WorldToViewport(Position());
    // Skips a point behind the camera (z of 0 or less) or outside the unit square: (0.5, 0.5, 3)
    // passes, (1.2, 0.5, 3) does not.
    if (seenAt.z <= 0 || !Rect{{0, 0}, {1, 1}}.Contains(seenAt)) return;
    GetObject().SetRotation(LookRotation(Camera::Main()->GetObject().Forward()));
}

}  // namespace game
