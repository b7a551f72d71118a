/*
 * Sizes an image to its drawing and adds it to the draw list, which keeps a pointer to the
 * component rather than a copy.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawingSize.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetNativeSize() {
    auto* transform = Get<RectTransform>();
    if (!transform || !sprite || sprite.kind != Sprite::Kind::File) return;
    const std::optional<Vec2> size = DrawingSize(sprite.key);
    if (!size) return;
    // Anchors of 0 and 1 both become 0.5, so the size no longer stretches with the parent.
    transform->anchorMin = transform->anchorMax = (transform->anchorMin + transform->anchorMax) / 2.f;
    transform->sizeDelta = *size;
}

void Image::Draw(const Frame& frame, DrawList& list) const {
    const Vec2 size = frame.rect.Size();
    if (!(sprite || solid) || color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    list.items.push_back({this, nullptr, frame.rect, frame.placement, color * frame.tint, frame.clip});
}

}  // namespace engine::ui
