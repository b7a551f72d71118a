#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A value shown as a length from the left. The finger sets it; with `interactable` off it is a progress bar.
class Slider : public Widget {
public:
    float maxValue = 1;  ///< The least is 0.
    float value = 0;     ///< May be written directly, which tells no one.

    Ref<RectTransform> fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Both its anchors do.
    float shortestFill = 0;     ///< Canvas units; a fill that is not empty is never shorter, so its ends stay round.

    Signal<float> onValueChanged;

    /// Clamps the value, and tells the listeners when it changes.
    void SetValue(float newValue);

    void Arrange(const Frame& frame) override;

protected:
    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
};

}  // namespace engine::ui
