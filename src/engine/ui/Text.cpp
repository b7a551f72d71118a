#include "engine/ui/Text.h"

namespace engine::ui {

void Text::Draw(const Frame& frame, std::vector<DrawItem>& items) const {
    if (text.empty() || color.a <= 0) return;
    items.push_back({nullptr, this, frame.rect, frame.placement, color * frame.tint, frame.clip});
}

}  // namespace engine::ui
