#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameConstants.h"

namespace engine::ui {
class Popup;
}

namespace game {

using namespace engine;

/// What a popup does to the game behind it, from the moment it starts to show.
struct PopupEffects {
    bool pausesPlay = false;       ///< Holds the time scale at 0.
    bool showsRectangle = false;   ///< Holds the medium-rectangle ad up.
    bool lastUntilHidden = false;  ///< Both end when hiding has finished rather than when it starts.
};

/// Base of the game's popups, beside the `ui::Popup` on the root of the template "Popup/<name>". A popup never sets the
/// time scale or shows the rectangle itself: it states its effects, and they last while any popup that has them is
/// open, however that is closed or destroyed.
///
///     class GearPopup : public PopupBase {
///     public:
///         static constexpr const char* kName = GameConstants::POPUP_GEAR_NAME;
///         GearPopup() : PopupBase({.pausesPlay = true, .showsRectangle = true}) {}
class PopupBase : public Component {
public:
    explicit PopupBase(PopupEffects effects = {}) : _effects(effects) {}

    /// Does nothing when it is already hiding.
    void Hide();
    /// Showing or shown, and not yet hiding.
    bool IsOpen() const;

protected:
    /// After `Start`, and after the opener has filled the popup.
    virtual void OnShowStart() {}
    virtual void OnHideStart() {}
    virtual void OnHidden() {}

private:
    friend class PopupDirector;

    PopupEffects _effects;
};

/// Base of the popups that receive their content as one value.
template <class Content>
class KxPopupBase : public PopupBase {
public:
    using PopupBase::PopupBase;

    Content data{};

    /// Stores `content` in `data` and fills the popup.
    virtual void UpdateContent(Content content) = 0;
};

/// Shows a new copy of a popup above those that are open. Null when the name is unknown, or when that popup is the top
/// one already.
PopupBase* OpenPopup(const std::string& name);

/// `if (auto* popup = OpenPopup<WarningPopup>()) popup->SetDiscription(text, price, stair);`
template <class T>
T* OpenPopup() {
    return dynamic_cast<T*>(OpenPopup(T::kName));
}

/// Shows a short message, unless one is on top already.
void ShowToast(const std::string& text);

/// Whether a popup whose name contains `popupName` is showing or shown.
bool IsPopupShowing(std::string_view popupName);
/// From the opening of a popup, a toast included, until it has finished hiding or is destroyed.
bool HasPopupBeingShown();

}  // namespace game
