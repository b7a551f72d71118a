/*
 * Computes frames by going down from a canvas, turning each parent's frame into its child's and
 * letting the object's elements adjust it. `Walk` does this for a whole surface and reports each
 * element reached; `FrameOf` does it for the one path that leads to an object. Both use
 * `Elements`, which gathers an object's elements, places it and applies them in that order.
 */
#include <typeinfo>

#include "engine/ui/Surface.h"

namespace engine::ui {
namespace {

/// The enabled elements of one object, gathered at the end of a list that a whole walk shares.
class Elements {
public:
    // `_first` is an index, not an iterator, because the shared list may reallocate as it grows.
    // `end` is the end of the whole list, so an instance is usable only while nothing has been
    // added after it.
    Elements(const Object& object, std::vector<Element*>& stack) : _stack(stack), _first(stack.size()) {
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            if (typeid(component) == typeid(RectTransform)) {
                _box = static_cast<RectTransform*>(&component);
            } else if (typeid(component) == typeid(Canvas)) {
                _isCanvas = true;
            } else if (auto* element = dynamic_cast<Element*>(&component); element && element->IsEnabled()) {
                stack.push_back(element);
            }
        }
    }
    Elements(const Elements&) = delete;
    ~Elements() { _stack.resize(_first); }

    bool IsCanvas() const { return _isCanvas; }
    auto begin() const { return _stack.begin() + static_cast<ptrdiff_t>(_first); }
    auto end() const { return _stack.end(); }

    /// Turns the parent's frame into the object's own.
    void Place(const Object& object, Frame& frame) const {
        Vec2 origin = Vec2(object.LocalPosition());
        if (_box) {
            const Vec2 room = frame.rect.Size();
            const Vec2 span = (_box->anchorMax - _box->anchorMin) * room;
            // Along x, a parent from -200 to 200 with anchors 0 and 1, `sizeDelta` -20 and pivot
            // 0.5 gives a span of 400 and a size of 380. The origin lands at 0 and the new
            // rectangle runs from -190 to 190 around the pivot. Clamping keeps a large negative
            // `sizeDelta` from turning the rectangle inside out.
            const Vec2 size = glm::max(span + _box->sizeDelta, 0.f);
            origin += frame.rect.min + _box->anchorMin * room + span * _box->pivot + _box->anchoredPosition;
            frame.rect = {-size * _box->pivot, size * (1.f - _box->pivot)};
        }
        const Quat rotation = object.LocalRotation();
        const Vec3 scale = object.LocalScale();
        frame.placement =
            frame.placement * Affine{Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, origin};
    }

    void Apply(Frame& frame, Purpose purpose) const {
        // Each element sees the frame as the ones before it left it. `Arrange` runs before
        // children are placed, so a knob below a `Toggle` moves within the same walk.
        for (Element* element : *this) {
            element->Shape(frame);
            if (purpose == Purpose::Draw) element->Style(frame);
            element->Arrange(frame);
        }
    }

private:
    std::vector<Element*>& _stack;
    size_t _first;
    const Box* _box = nullptr;
    bool _isCanvas = false;
};

struct Walker {
    // The frame is passed by value, so siblings cannot affect each other. The inner block cuts the
    // list back before the children are entered.
    void Enter(const Object& object, Frame frame, bool isRoot) {
        {
            const Elements elements(object, stack);
            // A nested canvas ends this branch, with everything below it.
            if (!isRoot && elements.IsCanvas()) return;
            if (!isRoot) elements.Place(object, frame);
            elements.Apply(frame, purpose);
            // Returning here skips the children too: a fully transparent object hides its whole
            // branch from drawing, and an untouchable one hides it from touch.
            if (purpose == Purpose::Draw ? frame.tint.a <= 0 : !frame.touchable) return;
            for (Element* element : elements) visit(*element, frame);
        }
        for (const Object* child : object.Children()) {
            if (child->IsActiveSelf()) Enter(*child, frame, false);
        }
    }

    Purpose purpose;
    const ElementVisitor& visit;
    std::vector<Element*> stack;
};

}  // namespace

// The object must be the canvas's own or lie below it, since the recursion follows parents until
// it meets the canvas. This is no pure query: it runs `Shape` and `Arrange` on each object along
// the path.
Frame FrameOf(const Object& object, const Canvas& canvas, const Frame& root) {
    const bool isRoot = &object == &canvas.GetObject();
    Frame frame = isRoot ? root : FrameOf(*object.Parent(), canvas, root);
    std::vector<Element*> stack;
    const Elements elements(object, stack);
    if (!isRoot) elements.Place(object, frame);
    elements.Apply(frame, Purpose::Touch);
    return frame;
}

void Walk(const Surface& surface, Purpose purpose, const ElementVisitor& visit) {
    Walker{purpose, visit}.Enter(surface.canvas->GetObject(), surface.root, true);
}

}  // namespace engine::ui
