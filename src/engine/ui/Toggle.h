#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A switch that flips at each click.
class Toggle : public Selectable {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    Ref<RectTransform> knob;  ///< Slides `knobTravel` to the right of its anchor when on, and to the left when off.
    float knobTravel = 40;
    Ref<CanvasGroup> onLook;  ///< Fades in when on.

    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Tells the listeners when the value changes.
    void SetIsOn(bool isOn, bool animate = true);

    void Arrange(const Frame& frame) override;

protected:
    void OnClick() override { SetIsOn(!_isOn); }

private:
    bool _isOn;
    double _flippedAt = -1;  ///< Real time.
};

}  // namespace engine::ui
