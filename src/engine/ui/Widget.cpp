/*
 * Finds which widgets lie under a pixel and whether one may respond. `Raycast` maps the pixel into
 * each surface and walks it for touch, `WidgetAt` picks one of the hits, and `IsInteractable`
 * recomputes the frame down from the canvas so that everything above the widget has its say.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Surface.h"
#include "engine/ui/TouchRouter.h"

namespace engine::ui {
namespace {

bool Catches(const Surface& surface, const Frame& frame, Vec2 point) {
    // The clip is tested with the real point, so the enlarged target below never reaches outside
    // it.
    if (frame.clip && !frame.clip->Contains(point)) return false;
    const Rect bounds = frame.Bounds();
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return false;
    // At a screen scale of 1, a button of 40 by 200 pixels is hit as if it were 96 by 200, around
    // the same centre. World canvases get no enlargement.
    const float smallest = surface.InWorld() ? 0 : Widget::kSmallestTarget * ScreenScale();
    const Vec2 half = glm::max(bounds.Size(), smallest) / 2.f;
    return Rect{bounds.Centre() - half, bounds.Centre() + half}.Contains(point);
}

}  // namespace

void Widget::OnDisable() {
    TouchRouter::Cancel(*this);
}

std::vector<Widget*> Raycast(Vec2 screenPoint) {
    std::vector<Widget*> hits;
    for (const Surface& surface : SurfacesInSight()) {
        const std::optional<Vec2> point = surface.FromScreen(screenPoint);
        if (!point) continue;
        Walk(surface, Purpose::Touch, [&](Element& element, const Frame& frame) {
            auto* widget = dynamic_cast<Widget*>(&element);
            if (widget && Catches(surface, frame, *point)) hits.push_back(widget);
        });
    }
    // Surfaces and their elements both come back to front, so reversing puts the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Widget* WidgetAt(Vec2 screenPoint) {
    const std::vector<Widget*> hits = Raycast(screenPoint);
    if (hits.empty()) return nullptr;
    if (!TouchRouter::LetsWorldThrough(*hits.front())) return hits.front();
    // With a see-through zone in front, the first hit off the screen canvases wins. Without one
    // the zone itself is returned, even if another screen widget lies under it.
    const auto inWorld = std::ranges::find_if(hits, [](const Widget* widget) {
        return widget->GetObject().GetInParents<Canvas>()->mode != CanvasMode::Screen;
    });
    return inWorld == hits.end() ? hits.front() : *inWorld;
}

bool IsInteractable(const Widget& widget) {
    const Canvas* canvas = widget.GetObject().GetInParents<Canvas>();
    // A widget outside any canvas is never interactable, and `FrameOf` is not reached without one.
    return canvas && widget.interactable && widget.IsLive() &&
           FrameOf(widget.GetObject(), *canvas, RootFrame(*canvas)).interactable;
}

void CancelAll() {
    input::CancelFingers();
}

}  // namespace engine::ui
