#pragma once

#include "engine/ui/RectTransform.h"
#include "services/AdNetwork.h"

/// Rectangles in few words. All lengths are canvas units, x right and y up.
namespace content::kit {

using namespace engine;
using ui::Box;

inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// What the ads cover: the banner at `kBottom` and the medium rectangle at `kTopLeft`.
using services::kBannerSize;
using services::kMediumRectangleSize;

/// Puts that corner, edge or middle of the child on the same one of its parent, then moves it by `offset`:
/// `At(kTopRight, {-20, -20}, {100, 100})` leaves a gap of 20.
inline Box At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// Puts the child's middle at `offset` from the anchor.
inline Box Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kCentre, offset, size};
}
/// In the middle, or wherever a row, column or grid puts it.
inline Box Sized(Vec2 size) {
    return At(kCentre, {0, 0}, size);
}
/// The parent's rectangle less these margins.
inline Box Inset(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, kCentre, Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}
inline Box Fill(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}
/// The parent's whole width, `gap` from its top or bottom edge.
inline Box TopStrip(float height, float gap = 0) {
    return {kTopLeft, kTopRight, kCentre, {0, -gap - height / 2}, {0, height}};
}
inline Box BottomStrip(float height, float gap = 0) {
    return {kBottomLeft, kBottomRight, kCentre, {0, gap + height / 2}, {0, height}};
}
/// The parent's whole height, `gap` from its left or right edge.
inline Box LeftStrip(float width, float gap = 0) {
    return {kBottomLeft, kTopLeft, kCentre, {gap + width / 2, 0}, {width, 0}};
}
inline Box RightStrip(float width, float gap = 0) {
    return {kBottomRight, kTopRight, kCentre, {-gap - width / 2, 0}, {width, 0}};
}
/// A part of the parent given in shares of it, (0, 0) being its bottom left.
inline Box Share(Vec2 min, Vec2 max) {
    return {min, max, kCentre, {0, 0}, {0, 0}};
}

}  // namespace content::kit
