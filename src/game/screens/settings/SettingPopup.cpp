/*
 * Shows the saved sound and music choices on two toggles and passes the player's changes on. Each
 * show starts a routine that locks the toggles, copies the saved values in and unlocks them a few
 * frames later. A change made after that is published on the bus and applied to the sound manager.
 */
#include "game/screens/settings/SettingPopup.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "game/core/Events.h"
#include "game/data/SettingController.h"
#include "game/world/GameController.h"

namespace game {
namespace {

constexpr int kToggleSyncFrames = 3;

}  // namespace

void SettingPopup::Start() {
    // Without the saved settings there is nothing for the toggles to show or change.
    if (!ServiceLocator::Find<SettingController>()) return;
    closeButton->onPointerUp.Connect(*this, &SettingPopup::Hide);
    soundToggle->onValueChanged.Connect(*this, &SettingPopup::OnSoundToggled);
    musicToggle->onValueChanged.Connect(*this, &SettingPopup::OnMusicToggled);
}

void SettingPopup::OnShowStart() {
    log::Info("Setting OnShowCallback");
    if (!ServiceLocator::Find<SettingController>()) return;
    StartRoutine(SyncToggles());
    btnHome->SetActive(false);
}

Routine SettingPopup::SyncToggles() {
    const auto& settings = ServiceLocator::Resolve<SettingController>();
    // Raised before the first toggle is written, so that a change reported during the frames
    // waited below is not taken for the player's.
    SetSyncing(true);
    soundToggle->SetIsOn(settings.IsSoundOn(), false);
    log::Info("Setting soundToggle.SetIsOn");
    musicToggle->SetIsOn(settings.IsMusicOn(), false);
    log::Info("Setting musicToggle.SetIsOn");
    co_await Frames(kToggleSyncFrames);
    SetSyncing(false);
}

// The flag and the lock move together: a toggle that could be pressed while its changes are
// ignored would end up showing something other than the setting.
void SettingPopup::SetSyncing(bool syncing) {
    _isSyncingUI = syncing;
    soundToggle->interactable = musicToggle->interactable = !syncing;
}

void SettingPopup::OnSoundToggled(bool isOn) {
    log::Info("Setting Sound {}", isOn ? "On" : "Off");
    if (_isSyncingUI) return;
    bus::Publish(ToggleSoundEvent{isOn});
    Sounds().SetEffectsMuted(!isOn);
}

void SettingPopup::OnMusicToggled(bool isOn) {
    log::Info("Setting musicToggle {}", isOn ? "On" : "Off");
    if (_isSyncingUI) return;
    bus::Publish(ToggleMusicEvent{isOn});
    Sounds().SetMusicMuted(!isOn);
}

void SettingPopup::BackHome() {
    GameController::Instance()->SaveBeforeLeaving();
    scenes::Load(GameConstants::HOME_SCENE);
}

}  // namespace game
