#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Fwd.h"
#include "game/core/GameConstants.h"

namespace game {

using namespace engine;

/// The service that knows the full-screen views by name, and hands the back button to the popups.
class SimpleViewController : public Referable {
public:
    SimpleViewController();

    /// Replaces a view of the same name.
    void ViewRegister(const std::string& name, ui::View& view);
    /// Absent for an unknown name.
    Ref<ui::View> GetView(const std::string& name = GameConstants::GAME_VIEW) const;
    /// Shows it without hiding the previous one.
    Ref<ui::View> OpenView(const std::string& name);
    /// Never closes or switches a view.
    void OnBackPressed();

    /// Every `BaseCustomUIView` reports to these.
    void OnShowView(ui::View& /*view*/) {}
    void OnHideView(ui::View& /*view*/) {}

private:
    friend class BaseCustomUIView;

    std::map<std::string, Ref<ui::View>> _nameToView;
    std::string _currentViewName;
    std::string _lastViewName;
};

}  // namespace game
