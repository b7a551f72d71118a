#pragma once

#include "content/kit/Kit.h"
#include "game/screens/common/CellListPopup.h"

/// What the popups that list things have in common.
namespace content {

/// Fills the root of a row template with `count` cells of equal width. `buildCell` is given each one's object.
template <class Cell>
void BuildCellRow(engine::Object& row, int count, const std::function<Cell&(engine::Object&)>& buildCell) {
    auto& view = row.Add<game::CellView<Cell>>();
    const float width = 1.f / count;
    for (int index = 0; index < count; ++index) {
        const kit::Box share = kit::Share({index * width, 0}, {(index + 1) * width, 1});
        view.cells.emplace_back(buildCell(kit::Node(row, "cell", share)));
    }
}

/// A round green mark with a tick.
engine::Object& TickBadge(kit::Parent parent, std::string name, const kit::Box& box);

}  // namespace content
