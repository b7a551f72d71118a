#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// Draws `text` in its object's rectangle. It catches no fingers.
class Text : public Element, public TextLook {
public:
    explicit Text(TextLook look = {}, Color tint = kWhite) : TextLook(std::move(look)), color(tint) {}

    Color color;

    void Draw(const Frame& frame, DrawList& list) const override;
};

}  // namespace engine::ui
