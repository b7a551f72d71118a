#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// Supplies the rows of a `ScrollList`.
class ScrollListDelegate {
public:
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    /// The row's length along the list, in canvas units.
    virtual float GetCellViewSize(ScrollList& list, int index) = 0;
    /// Takes a row from `list.GetCellView` and fills it.
    virtual Object& GetCellView(ScrollList& list, int index) = 0;

protected:
    ~ScrollListDelegate() = default;
};

/// A scrolling list that holds only the rows in view, and reuses those that leave it.
class ScrollList : public ScrollView {
public:
    float padding = 0;  ///< Before the first row and after the last.

    /// `delegate` is a component; the list stops asking once that is destroyed. Follow with `ReloadData`.
    template <class T>
    void SetDelegate(T& delegate) {
        _delegate = &delegate;
        _delegateOwner = delegate;
    }
    /// Asks for everything again, and scrolls to this share of the way down.
    void ReloadData(float scrollShare = 0);
    /// For the delegate: a spare row of this template, or a new one. The list sets the rectangle of its root.
    Object& GetCellView(const Prefab& rowTemplate);

protected:
    void OnScrolled() override;

private:
    struct Row {
        Ref<Object> object;
        Prefab source;
        int index = kSpare;
    };
    static constexpr int kSpare = -1;

    static void Spare(Row& row);
    void ShowRow(int index);

    ScrollListDelegate* _delegate = nullptr;
    Ref<Component> _delegateOwner;
    std::vector<float> _edges;  ///< Where each row starts, then where the last ends.
    std::vector<Row> _rows;
};

}  // namespace engine::ui
