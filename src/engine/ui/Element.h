#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Fwd.h"

namespace engine::ui {

/// Where and how one object of a canvas appears. Each is worked out from its parent's when something is drawn or
/// touched; nothing is laid out in between.
struct Frame {
    Rect rect;         ///< In the object's own units, around its pivot.
    Affine placement;  ///< From those to the layer's space.
    Color tint;
    std::optional<Rect> clip;  ///< In the layer's space.
    bool interactable = true;  ///< Its widgets respond to fingers.
    bool touchable = true;     ///< Its widgets catch fingers at all.

    /// `rect` in the layer's space.
    Rect Bounds() const;
    /// Grows or shrinks it about the middle of `rect`.
    void Scale(Vec2 factor);
    /// Cuts it, and all under it, to `rect`. For screen canvases.
    void ClipToRect();
};

/// Base of the components that take part in a canvas. One that is switched off has no effect.
class Element : public Component {
public:
    /// Changes the frame of this object, and so of all under it.
    virtual void Shape(Frame& /*frame*/) const {}
    /// As `Shape`, for effects that are drawn but do not move the place to touch.
    virtual void Style(Frame& /*frame*/) const {}
    /// Places the children, just before their frames are worked out.
    virtual void Arrange(const Frame& /*frame*/) {}
    virtual void Draw(const Frame& /*frame*/, DrawList& /*list*/) const {}
};

/// Fades everything under it, or keeps fingers from it.
class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  ///< When false, fingers pass through.

    void Shape(Frame& frame) const override;
};

}  // namespace engine::ui
