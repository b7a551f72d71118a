/*
 * Works out the bounds, scaling and clipping of a frame, and how a group narrows what its parent
 * allows.
 */
#include "engine/ui/Element.h"

namespace engine::ui {

Rect Frame::Bounds() const {
    const Vec2 centre = placement(rect.Centre());
    // Turned by 90 degrees, 100 by 40 gives half extents of 20 and 50.
    const Vec2 half = (glm::abs(placement.x) * rect.Size().x + glm::abs(placement.y) * rect.Size().y) / 2.f;
    return {centre - half, centre + half};
}

void Frame::Scale(Vec2 factor) {
    placement = placement * Affine{{factor.x, 0}, {0, factor.y}, rect.Centre() * (1.f - factor)};
}

void Frame::ClipToRect() {
    const Rect own = Bounds();
    const Vec2 min = clip ? glm::max(clip->min, own.min) : own.min;
    // Without the outer max, areas that do not overlap would give an inverted rectangle.
    clip = Rect{min, glm::max(min, clip ? glm::min(clip->max, own.max) : own.max)};
}

void CanvasGroup::Shape(Frame& frame) const {
    frame.tint.a *= alpha;
    frame.interactable &= interactable;
    frame.touchable &= blocksRaycasts;
}

}  // namespace engine::ui
