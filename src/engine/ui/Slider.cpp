/*
 * Sets the fill's right anchor: a share of 0.5 with a shortest of 0.1 gives 0.55, and zero stays
 * empty.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::Arrange(const Frame& frame) {
    const float share = maxValue > 0 ? Clamp01(value / maxValue) : 0;
    const float shortest = shortestFill / std::max(frame.rect.Size().x, 1.f);
    if (fill) fill->anchorMax.x = share > 0 ? Lerp(shortest, 1.f, share) : 0;
}

}  // namespace engine::ui
