/*
 * Moves a tall content by an offset and a speed. Pointer moves shift the offset and add up in
 * `_dragged`; `Update` turns that sum into a speed while the finger is down, and afterwards
 * springs back from an end or coasts. `Arrange` then writes the offset into the content and the
 * thumb.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kDragThreshold = 20;  ///< Canvas units.
constexpr float kCatchSpeed = 400;    ///< Above this a touch stops the list instead of pressing a cell.
constexpr float kRestSpeed = 8;       ///< Canvas units a second.
constexpr float kFriction = 3;        ///< The speed falls by a factor of e this many times a second.
constexpr float kSpringSeconds = 0.08f;
constexpr float kEdgeResistance = 0.35f;
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kShortestThumb = 0.12f;

}  // namespace

void ScrollView::ScrollTo(float offset) {
    _offset = offset;
    // Clamps: content of 1000 in a view of 400 ends at 600, so 700 loses its overshoot of 100.
    _offset -= Overshoot();
    _velocity = 0;
    OnScrolled();
}

float ScrollView::Overshoot() const {
    const float end = content ? std::max(0.f, content->sizeDelta.y - ViewLength()) : 0;
    return _offset - std::clamp(_offset, 0.f, end);
}

void ScrollView::Shape(Frame& frame) const {
    frame.ClipToRect();
}

void ScrollView::Arrange(const Frame& frame) {
    if (!content) return;
    content->anchoredPosition.y = _offset;
    if (!thumb) return;
    const float view = frame.rect.Size().y;
    const float hidden = content->sizeDelta.y - view;
    const float length = hidden > 0 ? std::max(kShortestThumb, view / (view + hidden)) : 0;
    const float travelled = hidden > 0 ? Clamp01(_offset / hidden) : 0;
    // For the same 1000 and 400, an offset of 300 gives a thumb of length 0.4 from 0.3 to 0.7.
    thumb->anchorMin.y = (1 - travelled) * (1 - length);
    thumb->anchorMax.y = thumb->anchorMin.y + length;
}

void ScrollView::OnPointerDown(const Pointer&) {
    _velocity = 0;
    _dragged = 0;
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
    float step = pointer.delta.y / ScreenScale();
    // Equal signs mean that the drag leads further out; dragging back in keeps its full step.
    if (Overshoot() * step > 0) step *= kEdgeResistance;
    _offset += step;
    _dragged += step;
}

bool ScrollView::TakesDrag(Vec2 canvasUnits) const {
    return std::abs(canvasUnits.y) > kDragThreshold || (!IsHeld() && std::abs(_velocity) > kCatchSpeed);
}

void ScrollView::Update() {
    const float delta = Time::RealDelta();
    // Without elapsed time the division below would have no meaning.
    if (delta <= 0) return;
    if (IsHeld()) {
        // The sum is emptied as it is read, so that each update counts only new movement.
        _velocity = Lerp(_velocity, std::exchange(_dragged, 0) / delta, kSpeedSmoothing);
    } else if (const float beyond = Overshoot(); beyond != 0) {
        const float left = SmoothDamp(beyond, 0, _velocity, kSpringSeconds, delta);
        // Within half a unit it lands exactly on the end; `ScrollTo` also clears the speed and
        // calls `OnScrolled`, hence the return.
        if (std::abs(left) < 0.5f) return ScrollTo(_offset - beyond);
        _offset += left - beyond;
    } else {
        _velocity = std::abs(_velocity) < kRestSpeed ? 0 : _velocity * std::exp(-kFriction * delta);
        _offset += _velocity * delta;
    }
    OnScrolled();
}

}  // namespace engine::ui
