#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// The on-screen stick. Its value is the finger's offset from the middle of its rectangle.
class Joystick : public Widget {
public:
    Ref<RectTransform> handle;
    float range = 110;  ///< Canvas units from the middle to full tilt.

    Signal<Vec2> onValueChanged;  ///< Zero when it is let go.

    /// No longer than 1.
    Vec2 Value() const { return _value; }
    /// The pixel at which a finger gives this value.
    Vec2 ScreenPointFor(Vec2 value) const;

protected:
    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Tilt({0, 0}); }
    void OnPointerCancel() override { Tilt({0, 0}); }

private:
    void Tilt(Vec2 value);

    Vec2 _value{};
};

}  // namespace engine::ui
