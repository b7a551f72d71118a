#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Fwd.h"

namespace game {

using namespace engine;

/// The last one is the top.
using PopupList = std::vector<Ref<ui::Popup>>;

/// How a popup that joins a stack treats the one on top.
class IBehaviourOnShow {
public:
    virtual ~IBehaviourOnShow() = default;
    /// Puts `newPopup` in the list and shows it.
    virtual void Process(PopupList& popups, ui::Popup& newPopup) const = 0;
};

/// The top popup stays open below the new one.
class KeepCurrent : public IBehaviourOnShow {
public:
    void Process(PopupList& popups, ui::Popup& newPopup) const override;
};

/// The top popup hides.
class HideCurrent : public KeepCurrent {
public:
    void Process(PopupList& popups, ui::Popup& newPopup) const override;
};
using RemoveCurrent = HideCurrent;

/// The open popups of one category. Whoever stacks a popup removes it when it starts to hide or is destroyed.
class PopupStack {
public:
    /// Draws it above the others. False, with nothing done, when a popup of the same name is on top.
    bool ShowPopup(ui::Popup& newPopup, const IBehaviourOnShow& actionOnShow, int baseSortingOrder);
    bool IsStackEmpty() const { return _popups.empty(); }

    /// A back press leaves a popup open that does not allow it.
    void HidePopupOnTop(bool isBackPressed);
    void HidePopup(ui::Popup& popup);
    void HideAll();
    /// The top popup takes the place of the one removed.
    void Remove(ui::Popup& popup);

private:
    PopupList _popups;
    int _height = 0;  ///< Popups shown since the stack was last empty.
};

}  // namespace game
