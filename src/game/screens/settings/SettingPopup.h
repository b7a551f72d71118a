#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

/// The switches for sound effects and music.
class SettingPopup : public PopupBase {
public:
    static constexpr const char* kName = GameConstants::POPUP_SETTING_NAME;

    SettingPopup() : PopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    Ref<ui::Button> closeButton;
    Ref<Object> btnHome;  ///< Bound to `BackHome` by the template, and hidden at every show.
    Ref<ui::Toggle> soundToggle, musicToggle;

    /// Leaves the mode's scene, saving first unless it is a find map. The interstitial timers run on.
    void BackHome();

protected:
    void Start() override;
    void OnShowStart() override;

private:
    Routine SyncToggles();
    void SetSyncing(bool syncing);
    void OnSoundToggled(bool isOn);
    void OnMusicToggled(bool isOn);

    bool _isSyncingUI = false;  ///< The toggles are being set from the saved values, which is no change to publish.
};

/// Opens the settings, for any button that is bound to it.
class SettingButton : public Component {
public:
    void OnClick() { OpenPopup<SettingPopup>(); }
};

}  // namespace game
