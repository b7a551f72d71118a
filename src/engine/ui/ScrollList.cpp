/*
 * Shows a long list with few row objects. `ReloadData` asks the delegate for the lengths and keeps
 * their running sums in `_edges`; on each scroll `OnScrolled` looks up the rows in view there,
 * spares the others and requests the missing ones.
 */
#include "engine/ui/ScrollList.h"

namespace engine::ui {

void ScrollList::ReloadData(float scrollShare) {
    for (Row& row : _rows) Spare(row);
    // Padding 10 and rows of 50 and 80 give the edges 10, 60 and 140.
    _edges.assign(1, padding);
    const int count = _delegateOwner ? _delegate->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        _edges.push_back(_edges.back() + _delegate->GetCellViewSize(*this, index));
    }
    const float length = _edges.back() + padding;
    // Must be set before `ScrollTo`, which limits the offset by this length.
    content->sizeDelta.y = length;
    ScrollTo(scrollShare * std::max(0.f, length - ViewLength()));
}

Object& ScrollList::GetCellView(const Prefab& rowTemplate) {
    for (const Row& row : _rows) {
        if (!row.object || row.index != kSpare || row.source != rowTemplate) continue;
        row.object->SetActive(true);
        return *row.object;
    }
    Object& object = Instantiate(rowTemplate, {.parent = &content->GetObject()});
    if (!object.Get<RectTransform>()) object.Add<RectTransform>();
    _rows.push_back({object, rowTemplate});
    return object;
}

void ScrollList::OnScrolled() {
    if (!_delegateOwner || _edges.empty()) return;
    const auto edgesUpTo = [this](float at) {
        return static_cast<int>(std::ranges::upper_bound(_edges, at) - _edges.begin());
    };
    // With edges 10, 60 and 140, an offset of 70 has two edges behind it, so row 1 is first.
    const int first = std::max(0, edgesUpTo(Offset()) - 1);
    const int end = std::min(edgesUpTo(Offset() + ViewLength()), static_cast<int>(_edges.size()) - 1);
    // Spared before any row is requested, so that this same pass can reuse them.
    for (Row& row : _rows) {
        if (row.index < first || row.index >= end) Spare(row);
    }
    for (int index = first; index < end; ++index) {
        if (std::ranges::find(_rows, index, &Row::index) == _rows.end()) ShowRow(index);
    }
}

void ScrollList::Spare(Row& row) {
    row.index = kSpare;
    if (row.object) row.object->SetActive(false);
}

void ScrollList::ShowRow(int index) {
    Object& object = _delegate->GetCellView(*this, index);
    // An object that did not come from the list's own `GetCellView` matches no row here, and its
    // index would be requested again on the next scroll.
    for (Row& row : _rows) {
        if (row.object == &object) row.index = index;
    }
    const float length = _edges[index + 1] - _edges[index];
    const float middle = _edges[index] + length / 2;
    object.Require<RectTransform>().Set({{0, 1}, {1, 1}, Vec2(0.5f), {0, -middle}, {0, length}});
}

}  // namespace engine::ui
