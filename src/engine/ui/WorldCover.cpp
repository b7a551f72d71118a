/*
 * Records a cover for later drawing, unless the rectangle is empty.
 */
#include "engine/ui/WorldCover.h"

namespace engine::ui {

void WorldCover::Draw(const Frame& frame, DrawList& list) const {
    if (frame.rect.Size().x <= 0 || frame.rect.Size().y <= 0) return;
    // The feather is scaled with the object: 80 at a scale of 2 reaches 160.
    list.covers.push_back({frame.Bounds(), feather * Length(frame.placement.x), Clamp01(frame.tint.a)});
}

}  // namespace engine::ui
