#pragma once

#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A value shown as a length from the left: a progress bar.
class Slider : public Widget {
public:
    float maxValue = 1;  ///< The least is 0.
    float value = 0;     ///< May be written directly, unclamped.

    Ref<RectTransform> fill;  ///< Its right anchor follows the value.
    float shortestFill = 0;   ///< Canvas units; a fill that is not empty is never shorter, so its ends stay round.

    /// Clamps the value.
    void SetValue(float newValue) { value = std::clamp(newValue, 0.f, maxValue); }

    void Arrange(const Frame& frame) override;
};

}  // namespace engine::ui
