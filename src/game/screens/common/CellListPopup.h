#pragma once

#include <fmt/core.h>

#include "engine/ui/ScrollList.h"
#include "game/core/Popups.h"

namespace game {

/// One row of a `CellListPopup`.
template <class Cell>
class CellView : public Component {
public:
    std::vector<Ref<Cell>> cells;
};

/// A popup that lists configs in a recycling list, `kPerRow` to a row. A `Cell` has `SetData(const Config*)`, and hides
/// itself for null.
template <class Cell, class Config, int kPerRow>
class CellListPopup : public PopupBase, public ui::ScrollListDelegate {
public:
    static constexpr int NumberCellPerRow = kPerRow;
    static constexpr float kRowHeight = 204;

    using PopupBase::PopupBase;

    Ref<ui::ScrollList> scroller;
    Prefab rowTemplate;  ///< Carries a `CellView<Cell>`.

    int GetNumberOfCells(ui::ScrollList&) final { return (static_cast<int>(_data.size()) + kPerRow - 1) / kPerRow; }
    float GetCellViewSize(ui::ScrollList&, int) final { return kRowHeight; }

    Object& GetCellView(ui::ScrollList& list, int index) final {
        Object& row = list.GetCellView(rowTemplate);
        size_t position = index * kPerRow;
        row.name = fmt::format("Cell {} to {}", position, position + kPerRow - 1);
        for (const Ref<Cell>& cell : row.Require<CellView<Cell>>().cells) {
            cell->SetData(position < _data.size() ? _data[position] : nullptr);
            ++position;
        }
        return row;
    }

protected:
    /// Lists these from the top.
    void List(std::vector<const Config*> configs) {
        _data = std::move(configs);
        scroller->SetDelegate(*this);
        scroller->ReloadData();
    }

private:
    std::vector<const Config*> _data;
};

}  // namespace game
