#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// Marks a control on a screen canvas that the world's canvases pass behind: they fade away over its rectangle and
/// come back over `feather` beyond its edge, and a card facing the camera that lies largely under it fades as a whole,
/// so that no card shows half of its text beside a button. It fades with its object, and draws nothing itself.
class WorldCover : public Element {
public:
    float feather = 80;  ///< Canvas units.

    void Draw(const Frame& frame, DrawList& list) const override;
};

}  // namespace engine::ui
