/*
 * Derives the look of a press from the time of its last change and whether it is held, so no
 * animation state is stepped between frames.
 */
#include "engine/ui/Button.h"

#include "engine/async/Ease.h"

namespace engine::ui {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.66f, 1};

}  // namespace

void Selectable::Style(Frame& frame) const {
    const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - _changedAt);
    // Depth 1 draws at pressedScale. OutBack overshoots 1 on release, so depth dips below 0 and
    // the widget briefly swells past full size.
    const float depth = IsHeld() ? Eased(Ease::OutQuad, Clamp01(elapsed / kPressSeconds))
                                 : 1 - Eased(Ease::OutBack, Clamp01(elapsed / kReleaseSeconds));
    frame.Scale(Vec2(1 + (pressedScale - 1) * depth));
    if (IsHeld()) frame.tint = frame.tint * kPressedTint;
    if (!interactable) frame.tint = frame.tint * kDisabledTint;
}

void Selectable::OnPointerDown(const Pointer&) {
    SetPressed(true);
}

void Selectable::OnPointerUp(const Pointer& pointer) {
    // Looked up before any signal is raised, since a listener could move or hide the widget and so
    // change whether this counts as a click.
    const std::vector<Widget*> under = Raycast(pointer.position);
    const bool liftedInside = std::ranges::find(under, this) != under.end();
    SetPressed(false);
    onPointerUp.Emit();
    if (!liftedInside) return;
    OnClick();
    onClick.Emit();
}

void Selectable::OnPointerCancel() {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    _changedAt = Time::Now(Clock::Real);
    onHeld.Emit(pressed);
}

}  // namespace engine::ui
