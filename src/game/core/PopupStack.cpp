/*
 * Keeps the open popups of a category in a list whose last element is the top, and gives each new
 * one a higher sorting order. Methods that hide a popup take it off the list first, so the list
 * does not depend on when hiding finishes.
 */
#include "game/core/PopupStack.h"

#include "engine/ui/Popup.h"
#include "game/core/ListExt.h"

namespace game {

void KeepCurrent::Process(PopupList& popups, ui::Popup& newPopup) const {
    popups.emplace_back(newPopup);
    newPopup.Show();
}

void HideCurrent::Process(PopupList& popups, ui::Popup& newPopup) const {
    // The top is held as a copy of the reference, so it stays usable if hiding removes the element
    // from the list.
    if (const auto top = ListExt::GetLastItem(popups)) top->Hide();
    KeepCurrent::Process(popups, newPopup);
}

bool PopupStack::ShowPopup(ui::Popup& newPopup, const IBehaviourOnShow& actionOnShow, int baseSortingOrder) {
    const auto top = ListExt::GetLastItem(_popups);
    if (top && top->GetObject().name == newPopup.GetObject().name) return false;
    // Counting the open ones instead would put the new popup under one that has outlasted two below it.
    _height = _popups.empty() ? 1 : _height + 1;
    // With a base of 100, three popups get 101, 102 and 103. If only the third remains, the next
    // gets 104, where a count would give 102.
    newPopup.SetSortingOrder(baseSortingOrder + _height);
    actionOnShow.Process(_popups, newPopup);
    return true;
}

void PopupStack::HidePopupOnTop(bool isBackPressed) {
    const auto top = ListExt::GetLastItem(_popups);
    if (top && isBackPressed && !top->hideOnBackButton) return;
    ListExt::RemoveLast(_popups);
    if (top) top->Hide();
}

void PopupStack::HidePopup(ui::Popup& popup) {
    if (std::ranges::count(_popups, Ref(popup)) == 0) return;
    Remove(popup);
    popup.Hide();
}

void PopupStack::HideAll() {
    while (!IsStackEmpty()) HidePopupOnTop(false);
}

void PopupStack::Remove(ui::Popup& popup) {
    // Removing A from [A, B, C] leaves [C, B], so B is then the top.
    ListExt::RemoveBySwap(_popups, Ref(popup));
}

}  // namespace game
