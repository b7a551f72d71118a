#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// One finger on the screen, in pixels.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  ///< Since its last event.
};

/// A rectangle that catches fingers. It holds one at a time, from the press until the finger lifts or is cancelled.
/// A plain `Widget` only keeps fingers from what is under it.
class Widget : public Element {
public:
    /// A smaller rectangle on the screen is still this easy to hit, in canvas units.
    static constexpr float kSmallestTarget = 96;

    bool interactable = true;  ///< When false it still catches fingers, but does nothing.

    bool IsHeld() const { return _held; }

protected:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// The finger was taken away, or the widget hidden under it: return to rest, and do nothing else.
    virtual void OnPointerCancel() {}
    /// Whether world canvases and colliders under it can still be pressed.
    virtual bool LetsWorldThrough() const { return false; }
    /// Whether it takes over a finger that went down on a widget under it and has been dragged this far.
    virtual bool TakesDrag(Vec2 /*canvasUnits*/) const { return false; }

    void OnDisable() override;

private:
    friend class TouchRouter;

    bool _held = false;
};

/// The widget that a finger put down on this pixel would land on, or null.
Widget* WidgetAt(Vec2 screenPoint);
/// Every widget under this pixel, the topmost first.
std::vector<Widget*> Raycast(Vec2 screenPoint);
/// Whether it and all above it in the hierarchy would respond to a finger now.
bool IsInteractable(const Widget& widget);
/// Lets go of every held finger: sticks and buttons return to rest and no action fires. Blocking popups, scene
/// changes and pauses do this by themselves.
void CancelAll();

}  // namespace engine::ui
