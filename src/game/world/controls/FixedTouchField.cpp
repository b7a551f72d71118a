/*
 * Follows one finger from its press on the zone to its release, and publishes its movement once a
 * frame. The press stores the finger's id and position, each update measures from the stored
 * position and moves it on, and a release or a disable ends the drag.
 */
#include "game/world/controls/FixedTouchField.h"

#include "engine/input/Input.h"
#include "engine/ui/TouchZone.h"

namespace game {

void FixedTouchField::OnCreate() {
    auto& zone = Require<ui::TouchZone>();
    zone.onPointerDown.Connect(*this, &FixedTouchField::OnPointerDown);
    zone.onRelease.Connect(*this, &FixedTouchField::StopTouch);
}

void FixedTouchField::OnPointerDown(const ui::Pointer& pointer) {
    // A second finger is ignored while the first is held, so the id and the old position stay
    // those of one finger.
    if (_pressed || !IsFixed(pointer.position)) return;
    _pressed = true;
    _pointerId = pointer.id;
    _pointerOld = pointer.position;
}

bool FixedTouchField::IsFixed(Vec2 screenPos) {
    return std::ranges::any_of(ui::Raycast(screenPos),
                               [](const ui::Widget* widget) { return widget->Get<FixedTouchField>() != nullptr; });
}

void FixedTouchField::Update() {
    TouchDist = {};
    const input::Touch* finger = _pressed ? input::FindFinger(_pointerId) : nullptr;
    if (!finger) return;
    TouchDist = finger->position - _pointerOld;
    // With the finger at x 100, 104 and 110 in turn, the frames report 4 and then 6.
    _pointerOld = finger->position;
    if (rotateTUT) rotateTUT->SetActive(false);
}

void FixedTouchField::StopTouch() {
    _pressed = false;
    TouchDist = {};
}

}  // namespace game
