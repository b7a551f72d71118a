/*
 * Places an object's active children in lines along one axis. A first pass cuts them into lines
 * and measures each; a second moves a cursor over those lines and writes every child's anchors and
 * position. Sizes are read from `sizeDelta` and left unchanged.
 */
#include "engine/ui/LayoutGroup.h"

#include <span>

namespace engine::ui {

void LayoutGroup::Arrange(const Frame& frame) {
    std::vector<RectTransform*> children;
    for (const Object* child : GetObject().Children()) {
        if (auto* box = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr) children.push_back(box);
    }
    const int along = axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    // With no children this is 0, but then the loop that steps by it does not run.
    const size_t lineLength = perLine > 0 ? static_cast<size_t>(perLine) : children.size();

    // Lengths run from the top left here, y down.
    struct Line {
        std::span<RectTransform*> children;
        Vec2 size{};
    };
    std::vector<Line> lines;
    // Starts one gap short because each line adds a gap: two lines of 100 with spacing 20 give -20
    // + 120 + 120 = 220.
    float thickness = -spacing[across];
    for (size_t first = 0; first < children.size(); first += lineLength) {
        Line line{std::span(children).subspan(first, std::min(lineLength, children.size() - first))};
        line.size[along] = -spacing[along];
        for (const RectTransform* child : line.children) {
            line.size[along] += child->sizeDelta[along] + spacing[along];
            line.size[across] = std::max(line.size[across], child->sizeDelta[across]);
        }
        thickness += line.size[across] + spacing[across];
        lines.push_back(line);
    }

    const Vec2 room = frame.rect.Size();
    // The vertical share is flipped because alignment counts from the bottom and the cursor from
    // the top.
    const Vec2 share{alignment.x, 1 - alignment.y};
    Vec2 cursor{};
    cursor[across] = (room[across] - thickness) * share[across];
    for (const Line& line : lines) {
        cursor[along] = (room[along] - line.size[along]) * share[along];
        for (RectTransform* child : line.children) {
            Vec2 corner = cursor;
            corner[across] += (line.size[across] - child->sizeDelta[across]) * share[across];
            const Vec2 bottomLeft{corner.x, room.y - corner.y - child->sizeDelta.y};
            for (const int each : {along, across}) {
                // A child that is stretched across the line stays so.
                if (each == across && child->anchorMin[each] != child->anchorMax[each]) continue;
                // With both anchors at 0, the position runs from the parent's bottom left to the
                // child's pivot.
                child->anchorMin[each] = child->anchorMax[each] = 0;
                child->anchoredPosition[each] = bottomLeft[each] + child->sizeDelta[each] * child->pivot[each];
            }
            cursor[along] += child->sizeDelta[along] + spacing[along];
        }
        cursor[across] += line.size[across] + spacing[across];
    }
}

}  // namespace engine::ui
