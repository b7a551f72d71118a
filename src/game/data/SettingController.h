#pragma once

#include "game/data/IDataLoader.h"
#include "game/data/SaveRecords.h"

namespace game {

/// Owns the player's settings. It applies them once they are loaded, and stores every `ToggleSoundEvent` and
/// `ToggleMusicEvent`; muting is then up to whoever published the change.
class SettingController : public IDataLoader {
public:
    SettingController();

    Task<> Start() override;
    /// Saves and stops listening.
    void Destroy() override;
    void SaveData() const;

    bool IsSoundOn() const { return _localData.isSoundOn; }
    bool IsMusicOn() const { return _localData.isMusicOn; }
    bool IsVibrateOn() const { return _localData.isVibrateOn; }
    bool IsFlashOn() const { return _localData.isFlashOn; }

private:
    template <class Toggle>
    void StoreEvery(bool& setting);
    void ProcessAfterLoadData() const;

    SettingData _localData;
    std::vector<Handle> _subscriptions;
};

}  // namespace game
