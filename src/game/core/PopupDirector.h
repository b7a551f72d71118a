#pragma once

#include <list>

#include "game/core/PopupStack.h"
#include "game/core/Popups.h"

namespace game {

/// Stacks the popups by category, knows which are open, and keeps the time scale and the medium rectangle in line with
/// their `PopupEffects`. Openers use Popups.h instead.
class PopupDirector : public Referable {
public:
    static constexpr const char* kDefaultCategory = "None";

    static PopupDirector& Get() { return RunLocal<PopupDirector>(); }

    /// Shows a fresh copy of a popup. False when the request is ignored; the copy is destroyed then.
    bool AddPopupToStack(ui::Popup& popup, const IBehaviourOnShow& behaviourOnShow, int baseSortingOrder,
                         const std::string& categoryName);
    bool HasPopupBeingShown() const { return !_active.empty(); }
    /// Closes the top popup of each category, where that allows it.
    void OnBackPressed();

    /// Makes the category's stack when it has none.
    PopupStack& GetStack(const std::string& category);
    void RemovePopupFromStack(ui::Popup& popup, const std::string& category) { GetStack(category).Remove(popup); }
    void HideTopPopupOfStack(const std::string& category) { GetStack(category).HidePopupOnTop(false); }
    void HidePopupOfStack(ui::Popup& popup, const std::string& category) { GetStack(category).HidePopup(popup); }
    void HideAllPopupOfStack(const std::string& category) { GetStack(category).HideAll(); }

private:
    /// A popup that has not finished hiding.
    struct Active {
        Ref<ui::Popup> popup;
        PopupEffects effects;
    };

    void Follow(ui::Popup& popup, const std::string& category);
    void Forget(const ui::Popup& popup);
    bool AnyPopupHas(bool PopupEffects::*effect) const;
    void ApplyPause();
    void ApplyRectangle();
    void ApplyEffects();

    std::list<std::pair<std::string, PopupStack>> _stacks;  ///< In the order of their first use.
    std::vector<Active> _active;
    bool _paused = false;
    bool _rectangleShown = false;
};

}  // namespace game
