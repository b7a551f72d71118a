/*
 * Opens popups by name through the PopupDirector and answers whether popups are up. The director
 * tracks those it opened, while IsPopupShowing asks the engine's list of visible ones.
 */
#include "game/core/Popups.h"

#include "engine/ui/Popup.h"
#include "game/core/PopupDirector.h"
#include "game/screens/toast/ToastPopup.h"

namespace game {

void PopupBase::Hide() {
    Require<ui::Popup>().Hide();
}

bool PopupBase::IsOpen() const {
    return Require<ui::Popup>().IsOpen();
}

PopupBase* OpenPopup(const std::string& name) {
    ui::Popup* popup = ui::Popup::Get(name);
    // KeepCurrent leaves the popup below open. The default category puts all popups opened here on
    // one stack, which is what blocks a repeat of the top one.
    const bool shown = popup && PopupDirector::Get().AddPopupToStack(*popup, KeepCurrent(), ui::Popup::kMaxSortingOrder,
                                                                     PopupDirector::kDefaultCategory);
    // Also null for a popup that was shown but has no PopupBase.
    return shown ? popup->Get<PopupBase>() : nullptr;
}

void ShowToast(const std::string& text) {
    if (auto* toast = OpenPopup<ToastPopup>()) toast->SetText(text);
}

bool IsPopupShowing(std::string_view popupName) {
    return std::ranges::any_of(ui::Popup::VisiblePopups(), [popupName](const ui::Popup* popup) {
        return popup->GetObject().name.find(popupName) != std::string::npos;
    });
}

bool HasPopupBeingShown() {
    return PopupDirector::Get().HasPopupBeingShown();
}

}  // namespace game
