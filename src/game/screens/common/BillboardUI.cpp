/*
 * Copies the camera's facing direction instead of aiming at its position, late in the frame, after
 * ordinary updates have moved things.
 */
#include "game/screens/common/BillboardUI.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void BillboardUI::Start() {
    if (auto* canvas = Get<ui::Canvas>()) canvas->sortingOrder = kSortingOrder;
}

void BillboardUI::LateUpdate() {
    if (const Camera* camera = Camera::Main()) GetObject().SetRotation(LookRotation(camera->GetObject().Forward()));
}

}  // namespace game
