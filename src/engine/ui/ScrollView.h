#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A window on something taller: dragged by the finger, it coasts, and springs back from its ends, on real time.
/// A drag that begins on a widget inside it scrolls and does not press.
class ScrollView : public Widget {
public:
    /// What scrolls. It is anchored at the top, and its `sizeDelta.y` is its length.
    Ref<RectTransform> content;
    Ref<RectTransform> thumb;  ///< Optional; its anchors show which part is in view.

    /// Canvas units from the start.
    float Offset() const { return _offset; }
    /// Jumps there, within the ends.
    void ScrollTo(float offset);

    void Shape(Frame& frame) const override;
    void Arrange(const Frame& frame) override;

protected:
    float ViewLength() const { return SizeOf(GetObject()).y; }
    virtual void OnScrolled() {}

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    bool TakesDrag(Vec2 canvasUnits) const override;

private:
    void Update() override;
    /// How far the offset lies beyond an end; negative before the start.
    float Overshoot() const;

    float _offset = 0;
    float _velocity = 0;
    float _dragged = 0;  ///< In this frame.
};

}  // namespace engine::ui
