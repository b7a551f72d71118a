/*
 * Maps names to registered views, remembers the current and the previous name, and passes back
 * presses to the PopupDirector while a popup is up.
 */
#include "game/core/SimpleViewController.h"

#include "engine/core/Log.h"
#include "engine/ui/View.h"
#include "game/core/PopupDirector.h"

namespace game {

SimpleViewController::SimpleViewController() {
    ui::OnBackButton().Connect(*this, &SimpleViewController::OnBackPressed);
}

void SimpleViewController::ViewRegister(const std::string& name, ui::View& view) {
    _nameToView[name] = view;
}

Ref<ui::View> SimpleViewController::GetView(const std::string& name) const {
    const auto found = _nameToView.find(name);
    return found == _nameToView.end() ? nullptr : found->second;
}

Ref<ui::View> SimpleViewController::OpenView(const std::string& name) {
    const Ref<ui::View> view = GetView(name);
    // Leaves before the names change, so a failed request does not disturb the record of what is
    // open.
    if (!view) return nullptr;
    // Opening "HomeView" and then "GameView" leaves "HomeView" as the last name. Opening the same
    // view twice makes both names equal.
    _lastViewName = std::exchange(_currentViewName, name);
    log::Info("_lastViewName {}", _lastViewName);
    log::Info("_currentViewName {}", _currentViewName);
    view->Show();
    return view;
}

void SimpleViewController::OnBackPressed() {
    // A popup that is still hiding counts as shown, so a press during that time goes to the
    // director too.
    if (!HasPopupBeingShown()) return log::Info("On Back!");
    log::Info("Has popupppppppp");
    PopupDirector::Get().OnBackPressed();
}

}  // namespace game
