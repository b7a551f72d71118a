#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

struct LayoutSettings {
    Axis axis = Axis::Horizontal;  ///< Children follow one another to the right, or downward.
    Vec2 spacing{20};
    int perLine = 0;       ///< Above zero, a grid: a new line begins after this many.
    Vec2 alignment{0.5f};  ///< Where the children sit in the rectangle; (0, 1) is its top left.
};

/// Lines up its active children, which keep their own sizes, so that hiding one closes the gap.
class LayoutGroup : public Element, public LayoutSettings {
public:
    explicit LayoutGroup(const LayoutSettings& settings = {}) : LayoutSettings(settings) {}

    void Arrange(const Frame& frame) override;
};

}  // namespace engine::ui
