/*
 * Stores the value at once and lets the look catch up: `SetIsOn` notes when the flip happened, and
 * `Arrange` works out the slide from that time at each walk.
 */
#include "engine/ui/Toggle.h"

#include "engine/async/Ease.h"

namespace engine::ui {

void Toggle::SetIsOn(bool isOn, bool animate) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    // A flip time of -1 lies at least a second back on a clock that is not negative, beyond the
    // 0.15 s slide, so the knob is at its end immediately.
    _flippedAt = animate ? Time::Now(Clock::Real) : -1;
    onValueChanged.Emit(isOn);
}

void Toggle::Arrange(const Frame&) {
    constexpr float kSlideSeconds = 0.15f;
    const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - _flippedAt);
    // Halfway through, at 0.075 s, the eased value is 0.75. Turning on with a travel of 40 puts
    // the knob at 20, and turning off puts it at -20.
    const float slid = Eased(Ease::OutQuad, Clamp01(elapsed / kSlideSeconds));
    const float on = _isOn ? slid : 1 - slid;
    if (knob) knob->anchoredPosition.x = Lerp(-knobTravel, knobTravel, on);
    if (onLook) onLook->alpha = on;
}

}  // namespace engine::ui
