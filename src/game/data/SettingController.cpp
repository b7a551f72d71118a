/*
 * Keeps the settings in step with their file and with the toggle events. The constructor
 * subscribes, `Start` loads the record a frame later and applies the muting, and `Destroy` saves
 * and unsubscribes.
 */
#include "game/data/SettingController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameConstants.h"

namespace game {

SettingController::SettingController() {
    StoreEvery<ToggleSoundEvent>(_localData.isSoundOn);
    StoreEvery<ToggleMusicEvent>(_localData.isMusicOn);
}

template <class Toggle>
void SettingController::StoreEvery(bool& setting) {
    // The handler holds `this` and a reference to a member, so the controller must stay in place
    // until `Destroy` has stopped the subscriptions.
    _subscriptions.push_back(bus::Subscribe<Toggle>(*this, [this, &setting](const Toggle& toggle) {
        setting = toggle.IsOn;
        SaveData();
    }));
}

Task<> SettingController::Start() {
    co_await NextFrame();
    const saves::LoadResult result = LoadRecord(GameConstants::SETTING_FILE_PATH, _localData);
    if (result.status == saves::Status::Missing) log::Info("LoadLocalData - file not found");
    if (result.status == saves::Status::Damaged) log::Error("LoadLocalData error: {}", result.error);
    // After a missing or damaged file the settings in memory are written out, so that the next
    // start has a file to load.
    if (result.status != saves::Status::Loaded) SaveData();
    ProcessAfterLoadData();
}

void SettingController::Destroy() {
    SaveData();
    for (const Handle& subscription : _subscriptions) subscription.Stop();
}

void SettingController::SaveData() const {
    SaveRecord(GameConstants::SETTING_FILE_PATH, _localData);
}

void SettingController::ProcessAfterLoadData() const {
    // The settings say "on" and the sound manager takes "muted", hence the negation.
    Sounds().SetEffectsMuted(!IsSoundOn());
    Sounds().SetMusicMuted(!IsMusicOn());
}

}  // namespace game
