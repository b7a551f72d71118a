#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// A rectangle within its parent's, in canvas units, y up. Anchors and pivot are shares of a rectangle, (0, 0) being
/// its bottom left.
struct Box {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{};  ///< Of the pivot, from the anchors.
    Vec2 sizeDelta{100};      ///< The size, less the distance between the anchors.
};

/// Gives an object its rectangle on a canvas; an object without one fills its parent's. The object's local position
/// (as an offset in canvas units), scale and roll apply on top, so that tweens work.
class RectTransform : public Element, public Box {
public:
    explicit RectTransform(const Box& box = {}) : Box(box) {}

    void Set(const Box& box) { static_cast<Box&>(*this) = box; }
    /// Makes it fill its parent.
    void Stretch() { Set({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}); }
};

/// The size of an object's rectangle in canvas units; zero when it is on no canvas.
Vec2 SizeOf(const Object& object);
/// The pixels that an object's rectangle covers. Absent when it is on no canvas or on one that is out of sight.
std::optional<Rect> ScreenRect(const Object& object);
/// The middle of `ScreenRect`, or zero.
Vec2 ScreenCentre(const Object& object);
/// A pixel as a point of an object's rectangle, in canvas units from its middle: the `anchoredPosition` that puts a
/// child with the default anchors there.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
/// Whether it is active, on the screen, and neither faded out nor clipped away. It may still be covered.
bool IsShown(const Object& object);

}  // namespace engine::ui
