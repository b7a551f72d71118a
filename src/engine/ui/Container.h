#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Visibility { Hidden, Showing, Visible, Hiding };
const char* NameOf(Visibility visibility);

/// What views and popups share: it fades in and out on real time, takes no input while it hides, and its object is
/// inactive while it is hidden.
class Container : public Element {
public:
    float showSeconds = 0.3f;
    float hideSeconds = 0.15f;

    Signal<> onShowStart;  ///< Late in the frame of `Show`, once the object's components have started.
    Signal<> onVisible;
    Signal<> onHideStart;  ///< Inside `Hide`.
    Signal<> onHidden;

    /// Does nothing while it is showing or visible.
    virtual void Show();
    /// Does nothing while it is hiding or hidden.
    void Hide();

    Visibility State() const { return _state; }
    /// Showing or visible.
    bool IsOpen() const { return _state == Visibility::Showing || _state == Visibility::Visible; }

    void Shape(Frame& frame) const override;

protected:
    /// 0 when hidden, 1 when visible.
    float Progress() const { return _progress; }
    virtual void OnHidden() {}

private:
    void LateUpdate() override;

    Visibility _state = Visibility::Hidden;
    float _progress = 0;
    bool _showStartDue = false;
};

/// Raised for each press of the device's back button.
Signal<>& OnBackButton();

}  // namespace engine::ui
