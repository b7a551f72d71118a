#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that is pressed: it gives under the finger, springs back, and is dimmed while it is not interactable.
class Selectable : public Widget {
public:
    float pressedScale = 0.92f;

    Signal<> onPointerUp;  ///< The finger lifted, wherever it was by then. Not raised for a cancelled finger.
    Signal<> onClick;      ///< After `onPointerUp`, when the finger lifted on the widget.
    Signal<bool> onHeld;   ///< True at the press, false however it ends: for buttons that act while held.

    void Style(Frame& frame) const override;

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;
    virtual void OnClick() {}

private:
    void SetPressed(bool pressed);

    double _changedAt = -1;  ///< Real time of the last press or release.
};

class Button : public Selectable {};

}  // namespace engine::ui
