#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// An unseen area that reports the finger on it, such as the one that turns the camera.
class TouchZone : public Widget {
public:
    /// Buttons on world canvases win over it, and a press on it also reaches the collider under the finger.
    bool letsWorldThrough = false;

    Signal<Pointer> onPointerDown;
    Signal<> onRelease;  ///< The finger lifted or was cancelled.

protected:
    void OnPointerDown(const Pointer& pointer) override { onPointerDown.Emit(pointer); }
    void OnPointerUp(const Pointer&) override { onRelease.Emit(); }
    void OnPointerCancel() override { onRelease.Emit(); }
    bool LetsWorldThrough() const override { return letsWorldThrough; }
};

}  // namespace engine::ui
