/*
 * Steps a fade between hidden and visible. Show and Hide only set the direction, and LateUpdate
 * moves the progress, so a reversal midway carries on from the progress reached.
 */
#include "engine/ui/Container.h"

#include "engine/input/Input.h"

namespace engine::ui {

const char* NameOf(Visibility visibility) {
    constexpr const char* kNames[] = {"Hidden", "Showing", "Visible", "Hiding"};
    return kNames[static_cast<int>(visibility)];
}

void Container::Show() {
    if (IsOpen()) return;
    _state = Visibility::Showing;
    _showStartDue = true;
    SetActive(true);
}

void Container::Hide() {
    if (!IsOpen()) return;
    _state = Visibility::Hiding;
    // Hidden again before LateUpdate ran, it never raises onShowStart.
    _showStartDue = false;
    onHideStart.Emit();
}

void Container::Shape(Frame& frame) const {
    // Opening, it is opaque long before it has settled.
    constexpr float kFadeInRate = 3;
    // With 0.3 seconds to show, it is opaque after 0.1.
    frame.tint.a *= IsOpen() ? Clamp01(_progress * kFadeInRate) : _progress;
    frame.interactable &= IsOpen();
}

void Container::LateUpdate() {
    if (std::exchange(_showStartDue, false)) onShowStart.Emit();
    if (_state != Visibility::Showing && _state != Visibility::Hiding) return;
    const bool showing = _state == Visibility::Showing;
    const float goal = showing ? 1 : 0;
    const float seconds = showing ? showSeconds : hideSeconds;
    // Zero seconds would divide by zero, so it jumps to the goal.
    _progress = seconds > 0 ? MoveTowards(_progress, goal, Time::RealDelta() / seconds) : goal;
    if (_progress != goal) return;
    _state = showing ? Visibility::Visible : Visibility::Hidden;
    if (showing) return onVisible.Emit();
    onHidden.Emit();
    // A listener of onHidden may have called Show; deactivating now would undo that.
    if (_state != Visibility::Hidden) return;
    SetActive(false);
    OnHidden();
}

Signal<>& OnBackButton() {
    return input::OnBack();
}

}  // namespace engine::ui
