#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Gives each finger to the widget it went down on, until it lifts. Part of the UI's own workings.
class TouchRouter : public Referable {
public:
    static TouchRouter& Get();
    TouchRouter();

    /// Takes away the finger that a widget holds, if any.
    static void Cancel(Widget& widget);
    static bool LetsWorldThrough(const Widget& widget) { return widget.LetsWorldThrough(); }

private:
    struct Grip {
        Pointer pointer;
        Ref<Widget> widget;
        bool holds = false;  ///< False on a widget that is busy or not interactable; a list above may still take it.
    };

    void Route(const input::Touch& touch);
    void Press(const Pointer& pointer);
    static void Move(Grip& grip);
    static void Lift(const Grip& grip);
    /// Makes `widget` the finger's owner. Listeners run, so `grip` may be gone afterwards.
    static void Give(Grip& grip, Widget& widget);
    static Widget* FindDragTaker(const Widget& widget, const Pointer& pointer);

    std::vector<Grip> _grips;
};

}  // namespace engine::ui
