/*
 * Puts popups on category stacks and derives the pause and the ad rectangle from the popups still
 * active. A popup leaves its stack when it starts to hide, but stays in the active list until it
 * is hidden or destroyed. Effects are worked out again at each of these steps, so no popup has to
 * undo its own.
 */
#include "game/core/PopupDirector.h"

#include "engine/ui/Popup.h"
#include "game/monetization/Extensions.h"

namespace game {

bool PopupDirector::AddPopupToStack(ui::Popup& popup, const IBehaviourOnShow& behaviourOnShow, int baseSortingOrder,
                                    const std::string& categoryName) {
    if (IsPopupShowing(categoryName) || !GetStack(categoryName).ShowPopup(popup, behaviourOnShow, baseSortingOrder)) {
        popup.GetObject().Destroy();
        return false;
    }
    Follow(popup, categoryName);
    PopupBase* behaviour = popup.Get<PopupBase>();
    // A popup without a PopupBase has no effects, yet it still counts for HasPopupBeingShown.
    _active.push_back({popup, behaviour ? behaviour->_effects : PopupEffects{}});
    if (behaviour) {
        popup.onShowStart.Connect(*behaviour, &PopupBase::OnShowStart);
        popup.onHideStart.Connect(*behaviour, &PopupBase::OnHideStart);
        popup.onHidden.Connect(*behaviour, &PopupBase::OnHidden);
    }
    ApplyEffects();
    return true;
}

void PopupDirector::Follow(ui::Popup& popup, const std::string& category) {
    // The stack's own hide methods have taken the popup out already, and removing it again does
    // nothing. This removal serves a popup that hides itself through PopupBase::Hide.
    popup.onHideStart.Connect(*this, [this, &popup, category] {
        RemovePopupFromStack(popup, category);
        ApplyEffects();
    });
    popup.onHidden.Connect(*this, [this, &popup] {
        Forget(popup);
        ApplyEffects();
    });
    // Covers a popup destroyed without hiding, which would otherwise stay listed and hold the game
    // paused.
    popup.onDestroyed.Connect(*this, [this, &popup, category] {
        RemovePopupFromStack(popup, category);
        Forget(popup);
        ApplyPause();
        // The ad manager may be going too, at the end of the run; then this call never comes.
        After(
            *this, 0, [this] { ApplyRectangle(); }, Clock::Real);
    });
}

void PopupDirector::Forget(const ui::Popup& popup) {
    std::erase_if(_active, [&popup](const Active& active) { return active.popup.Get() == &popup; });
}

void PopupDirector::OnBackPressed() {
    for (auto& [category, stack] : _stacks) stack.HidePopupOnTop(true);
}

PopupStack& PopupDirector::GetStack(const std::string& category) {
    for (auto& [name, stack] : _stacks) {
        if (name == category) return stack;
    }
    // A list keeps references to earlier stacks valid when one is added; a vector could move them.
    return _stacks.emplace_back(category, PopupStack()).second;
}

bool PopupDirector::AnyPopupHas(bool PopupEffects::*effect) const {
    return std::ranges::any_of(_active, [effect](const Active& active) {
        // While a popup is hiding it is listed but no longer open, so its effect counts only with
        // lastUntilHidden.
        return active.effects.*effect && (active.effects.lastUntilHidden || active.popup->IsOpen());
    });
}

void PopupDirector::ApplyPause() {
    const bool wasPaused = std::exchange(_paused, AnyPopupHas(&PopupEffects::pausesPlay));
    // With no pause now or before, the scale is left alone, so a value set elsewhere survives.
    // When the last pause ends the scale becomes 1, not what it was earlier.
    if (_paused || wasPaused) Time::SetScale(_paused ? 0 : 1);
}

void PopupDirector::ApplyRectangle() {
    const bool wanted = AnyPopupHas(&PopupEffects::showsRectangle);
    // Acts on a change only: a second popup that wants the rectangle does not show it again.
    if (std::exchange(_rectangleShown, wanted) == wanted) return;
    if (wanted) {
        Extensions::ShowMREC();
    } else {
        Extensions::HideMREC();
    }
}

void PopupDirector::ApplyEffects() {
    ApplyPause();
    ApplyRectangle();
}

}  // namespace game
