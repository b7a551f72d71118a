/*
 * Converts between a finger's pixel and a tilt, both ways by the range in screen pixels.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

Vec2 Joystick::ScreenPointFor(Vec2 value) const {
    return ScreenCentre(GetObject()) + value * range * ScreenScale();
}

void Joystick::OnPointerMove(const Pointer& pointer) {
    const Vec2 tilt = (pointer.position - ScreenCentre(GetObject())) / (range * ScreenScale());
    // With a range of 110, a finger 220 units out is cut from 2 to 1.
    Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void Joystick::Tilt(Vec2 value) {
    _value = value;
    if (handle) handle->anchoredPosition = value * range;
    onValueChanged.Emit(value);
}

}  // namespace engine::ui
