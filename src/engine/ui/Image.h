#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// Draws a sprite in its object's rectangle; with no sprite it draws nothing unless it is `solid`. It catches no
/// fingers.
class Image : public Element, public ImageLook {
public:
    explicit Image(ImageLook look = {}, Color tint = kWhite) : ImageLook(std::move(look)), color(tint) {}

    Color color;
    bool solid = false;

    /// Sizes the rectangle to the drawing's own size. An icon made from a model fits any size, and is left as it is.
    void SetNativeSize();

    void Draw(const Frame& frame, DrawList& list) const override;
};

}  // namespace engine::ui
