/*
 * Queues one item for the text, or none when it is empty or fully transparent.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::Draw(const Frame& frame, DrawList& list) const {
    if (text.empty() || color.a <= 0) return;
    list.items.push_back({nullptr, this, frame.rect, frame.placement, color * frame.tint, frame.clip});
}

}  // namespace engine::ui
