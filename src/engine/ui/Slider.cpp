#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetValue(float newValue) {
    const float clamped = std::clamp(newValue, 0.f, maxValue);
    if (std::exchange(value, clamped) != clamped) onValueChanged.Emit(clamped);
}

void Slider::Arrange(const Frame& frame) {
    const float share = maxValue > 0 ? Clamp01(value / maxValue) : 0;
    const float shortest = shortestFill / std::max(frame.rect.Size().x, 1.f);
    if (fill) fill->anchorMax.x = share > 0 ? Lerp(shortest, 1.f, share) : 0;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPointerMove(const Pointer& pointer) {
    const float width = SizeOf(GetObject()).x;
    if (width > 0) SetValue(Lerp(0.f, maxValue, ScreenToLocal(GetObject(), pointer.position).x / width + 0.5f));
}

}  // namespace engine::ui
