#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "game/core/GameMode.h"
#include "game/core/Singleton.h"
#include "game/data/BrainRootConfig.h"
#include "game/world/Fwd.h"

namespace game {

class CameraLook;
class MobileDisableAutoSwitchControls;
class UICanvasControllerInput;

/// The controller of every scene but the first: it owns the running coin balance, spawns the player, counts down the
/// two timed offers and saves the game.
class GameController : public Singleton<GameController> {
public:
    static inline const Vec3 playerPositionBegin{-142.35f, 4.9f, 72};
    static constexpr float kStartYaw = 180;
    static constexpr int kOfferedShieldSeconds = 15;

    int64_t coins = 0;  ///< Change it through `AddCoins` alone.
    AudioClip soundBG;
    Prefab originPlayer;
    Ref<CameraLook> cameraLook;
    Ref<UICanvasControllerInput> uiCanvasControllerInput;
    Ref<MobileDisableAutoSwitchControls> mobileDisableAutoSwitchControls;
    int IndexAdsBreakPopup = 0;  ///< Which bonus the ad-break popup offers next.
    Ref<Object> player;
    Ref<Object> skin;

    /// Adds the product, cut to a whole number; a multiplier of 0 or less empties the balance. The balance stays within
    /// 0 and the largest 64-bit number. At multiplier 1 the amount counts exactly, otherwise in single precision.
    void AddCoins(long double amount, float multiplier);
    /// Takes the price from the balance. When that is too small it shows `refusal` as a toast instead, and gives false.
    bool TrySpend(int64_t price, const std::string& refusal);
    /// Writes the balance and the base's slots. Whoever sells something that is saved at once calls this too.
    /// Does nothing once another mode's data has become the live one.
    void SaveGame();
    /// `SaveGame`, except on a find map, whose balance is only borrowed from another mode.
    void SaveBeforeLeaving();
    /// Writes the balance alone.
    void SaveCurrentcy();

    void SpawnPlayer();
    void InitForPlayer(Object* body);
    /// Puts the selected skin on the player.
    void ChangeSkinPlayer();
    /// Returns a player who is above or below the ground floor to the start pose.
    void ResetPositionPlayer();

    /// Opens the shield offer, if its countdown has run out.
    void ActivePopupProtect();
    void CountDownActivePopupProtect();
    void CountDownActivePopupAdsBreak();
    void ResetTimeCountAdsBreakPopup();
    int TimeCountUseProtectPopup() const { return _timeCountUseProtectPopup; }
    /// -1 while the popup has been opened and not closed yet.
    int TimeCountAdsBreakPopup() const { return _timeCountAdsBreakPopup; }

    static const DataLevel& DataLevelForBrainRot(const LevelBrainRootData& configs, int idLevel) {
        return configs.Row(idLevel);
    }
    /// The level tables of a variant's kinds, by id less 1; none for a variant without a table of its own.
    static std::vector<const LevelBrainRootData*> GetLevelBrainrotDataBySource(BrainRootSource source);
    /// The highest level of a kind.
    static int LimitOfDataLevel(BrainRootSource source, int idBrainrot);

protected:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;

private:
    /// The selected skin, on the body.
    void PutOnSkin();
    /// Hands the skin's animator, wing anchor, gear and ragdoll to the body.
    void FitSkin();
    bool OwnsLiveData() const;

    GameMode _dataMode{};  ///< Whose data was live when the scene began.
    int _timeCountUseProtectPopup = 0;
    int _timeCountAdsBreakPopup = 0;
};

/// The sum, or the nearest that 64 bits hold.
int64_t SaturatingSum(int64_t value, long double addend);

}  // namespace game
