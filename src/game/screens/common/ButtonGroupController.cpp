/*
 * Keeps one tab of a row selected by swapping background sprites. A tab reports its click to the
 * group, which clears the old tab before marking the new one.
 */
#include "game/screens/common/ButtonGroupController.h"

#include "engine/ui/Image.h"
#include "game/monetization/Extensions.h"

namespace game {

void SelectableButton::Init(ButtonGroupController& groupController) {
    group = groupController;
}

void SelectableButton::SetSelected(bool isSelected) {
    backgroundImage->sprite = isSelected ? selectedSprite : normalSprite;
}

void SelectableButton::OnClick() {
    // Asked for before the group looks at the click, so a tap on the selected tab counts too.
    Extensions::ShowInterstitial(*this, "tap_select_shop");
    group->OnButtonClicked(*this);
}

void ButtonGroupController::OnCreate() {
    for (const Ref<SelectableButton>& button : buttons) {
        button->Init(*this);
        button->SetSelected(false);
    }
    // Calls the group directly and not the tab's OnClick, so the first selection asks for no ad.
    if (!buttons.empty()) OnButtonClicked(*buttons.front());
}

void ButtonGroupController::OnButtonClicked(SelectableButton& clickedButton) {
    if (currentSelected == &clickedButton) return;
    if (currentSelected) currentSelected->SetSelected(false);
    currentSelected = clickedButton;
    clickedButton.SetSelected(true);
}

}  // namespace game
