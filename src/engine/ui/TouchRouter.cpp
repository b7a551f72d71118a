/*
 * Turns raw touches into widget callbacks, keeping one grip per finger that went down on a widget.
 * `Press` creates the grip, `Move` may hand it to a widget higher up that wants the drag, and the
 * last touch event ends in `Lift` or `Cancel`. A widget's `_held` and the grip's `holds` are set
 * together in `Give`. Callbacks can change the list of grips, so state is settled or copied before
 * they run.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/core/RunLocal.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kPressReach = 300;  ///< World units.

/// Triggers and characters hear the press but do not stop it, so that the player's own body hides no key.
void PressColliders(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    for (const physics::Hit& hit :
         physics::RaycastAll(ray, kPressReach, {camera->cullingMask, physics::Triggers::Include})) {
        Object& object = hit.collider->GetObject();
        object.Send([](Component& component) { component.OnColliderPressed(); });
        // The first solid collider on the default layer ends the press, after hearing it itself.
        if (!hit.collider->isTrigger && object.layer == kDefaultLayer) return;
    }
}

}  // namespace

TouchRouter& TouchRouter::Get() {
    return RunLocal<TouchRouter>();
}

TouchRouter::TouchRouter() {
    input::OnTouch().Connect(*this, &TouchRouter::Route);
    scenes::OnChanging().Connect(*this, CancelAll);
}

void TouchRouter::Cancel(Widget& widget) {
    // Clearing the flag first makes a repeated or nested cancel do nothing.
    if (!std::exchange(widget._held, false)) return;
    for (Grip& grip : Get()._grips) {
        // The grip stays in the list, so a widget above can still take the finger by a drag.
        if (grip.widget == &widget) grip.holds = false;
    }
    widget.OnPointerCancel();
}

void TouchRouter::Route(const input::Touch& touch) {
    if (touch.phase == input::TouchPhase::Down) return Press({touch.finger, touch.position, touch.position});
    const auto grip = std::ranges::find(_grips, touch.finger, [](const Grip& each) { return each.pointer.id; });
    // A finger that went down on no widget has no grip, and its later events end here.
    if (grip == _grips.end()) return;
    // `exchange` stores the new position and yields the old one: moving from x = 100 to 130 gives
    // a delta of 30.
    grip->pointer.delta = touch.position - std::exchange(grip->pointer.position, touch.position);
    if (touch.phase == input::TouchPhase::Move) return Move(*grip);

    // Copied and erased before any callback, which may itself change the list and leave the
    // iterator dangling.
    const Grip ended = *grip;
    _grips.erase(grip);
    if (!ended.widget || !ended.holds) return;
    // A widget that stopped being interactable during the press gets a cancel instead of an up, so
    // no action fires.
    if (touch.phase == input::TouchPhase::Up && IsInteractable(*ended.widget)) return Lift(ended);
    Cancel(*ended.widget);
}

void TouchRouter::Press(const Pointer& pointer) {
    Widget* widget = WidgetAt(pointer.position);
    if (widget) {
        // The drag is still zero here, so only a widget above that accepts a zero drag takes the
        // finger at once.
        Widget* taker = FindDragTaker(*widget, pointer);
        Give(_grips.emplace_back(Grip{pointer}), taker ? *taker : *widget);
    }
    if (!widget || widget->LetsWorldThrough()) PressColliders(pointer.position);
}

void TouchRouter::Move(Grip& grip) {
    Widget* widget = grip.widget.Get();
    if (!widget) return;
    if (Widget* taker = FindDragTaker(*widget, grip.pointer)) {
        // Read before `Give` overwrites it. When false, the old widget may be held by another
        // finger, and cancelling it would end that finger's press.
        const bool held = grip.holds;
        Give(grip, *taker);
        // The grip already names the taker, so this cancel does not touch the new hold.
        if (held) Cancel(*widget);
    } else if (grip.holds && !IsInteractable(*widget)) {
        Cancel(*widget);
    } else if (grip.holds) {
        // Passes a copy, because a listener may remove the grip that the pointer lives in.
        widget->OnPointerMove(Pointer(grip.pointer));
    }
}

void TouchRouter::Lift(const Grip& grip) {
    // Freed before the callback, so listeners see the widget at rest and a cancel from them has no
    // effect.
    grip.widget->_held = false;
    grip.widget->OnPointerUp(grip.pointer);
}

void TouchRouter::Give(Grip& grip, Widget& widget) {
    grip.widget = widget;
    // A second finger on a held widget is recorded but sends it nothing.
    grip.holds = !widget._held && IsInteractable(widget);
    if (!grip.holds) return;
    widget._held = true;
    widget.OnPointerDown(Pointer(grip.pointer));
}

Widget* TouchRouter::FindDragTaker(const Widget& widget, const Pointer& pointer) {
    // Pixels become canvas units: a drag of 60 pixels at a screen scale of 2 counts as 30. The
    // search starts at the parent and the nearest willing widget wins.
    const Vec2 dragged = (pointer.position - pointer.pressPosition) / ScreenScale();
    for (const Object* above = widget.GetObject().Parent(); above; above = above->Parent()) {
        Widget* candidate = above->Get<Widget>();
        if (candidate && candidate->IsLive() && candidate->TakesDrag(dragged)) return candidate;
    }
    return nullptr;
}

}  // namespace engine::ui
