#pragma once

#include "game/data/BrainRootSource.h"
#include "game/data/IDataLoader.h"
#include "game/data/PlayerData.h"

namespace game {

/// Owns "player.data": the balance, the tutorial flags, and the progress and slots of the player's base. Everything
/// here is about the mode that was applied last, and every setter saves.
class PlayerDataController : public IDataLoader {
public:
    Task<> Start() override;
    void Destroy() override { SaveData(); }
    void SaveData() const;

    /// Makes the mode's balance, progress and slots the live ones; does nothing for a find mode.
    void ApplyDataWithMode(GameMode mode) { _playerData.ApplyMode(mode); }
    GameMode LiveMode() const { return _playerData.liveMode; }
    /// Keeps the live slots as the mode's own; does nothing for a find mode.
    void SaveSlotDataWithMode(GameMode mode);

    int64_t Coins() const { return _playerData.coins; }
    void SetCoins(int64_t coins);

    int64_t PriceUnlockBasement() const { return _playerData.priceUnlockBasement; }
    int64_t PriceUnlockFloor2() const { return _playerData.priceUnlockFloor2; }
    int64_t PriceUnlockFloor3() const { return _playerData.priceUnlockFloor3; }
    void SetPriceUnlockBasement(int64_t price) { Store(_playerData.priceUnlockBasement, price); }
    void SetPriceUnlockFloor2(int64_t price) { Store(_playerData.priceUnlockFloor2, price); }
    void SetPriceUnlockFloor3(int64_t price) { Store(_playerData.priceUnlockFloor3, price); }

    bool IsTutorialUpgrade() const { return _playerData.isTutorialUpgrade; }
    bool IsTutorialDone() const { return _playerData.isTutorialDone; }
    void SetIsTutorialUpgrade(bool done) { Store(_playerData.isTutorialUpgrade, done); }
    void SetIsTutorialDone(bool done) { Store(_playerData.isTutorialDone, done); }

    /// How many floors are open.
    int LevelBase() const { return _playerData.progress.levelBase; }
    void SetLevelBase(int level);
    bool UnlockTunnel() const { return _playerData.progress.unlockTunnel; }
    void SetUnlockTunnel(bool unlocked);

    /// Brainrots fed to a wishing well. `None` reads as 0 and cannot be changed.
    int GetProcessWish(TypeWish typeWish) const;
    /// Counts one more.
    void SetProcessWish(TypeWish typeWish);
    void SetProcessWish(TypeWish typeWish, int count);
    void ResetProcessWish(TypeWish typeWish) { SetProcessWish(typeWish, 0); }
    /// Ads watched towards unlocking a wishing well, in the same way.
    int GetProcessUnlockWish(TypeWish typeWish) const;
    void SetProcessUnlockWish(TypeWish typeWish);
    void SetProcessUnlockWish(TypeWish typeWish, int count);
    void ResetProcessUnlockWish(TypeWish typeWish) { SetProcessUnlockWish(typeWish, 0); }

    // The same counters, by well.
    int ProcessWishGold() const { return GetProcessWish(TypeWish::Gold); }
    int ProcessWishSnow() const { return GetProcessWish(TypeWish::Snow); }
    int ProcessWishRainbow() const { return GetProcessWish(TypeWish::Rainbow); }
    int ProcessWishDiamond() const { return GetProcessWish(TypeWish::Diamond); }
    int ProcessWishBloodMoon() const { return GetProcessWish(TypeWish::BloodMoon); }
    int ProcessWishGalaxy() const { return GetProcessWish(TypeWish::Galaxy); }
    int ProcessWishUndead() const { return GetProcessWish(TypeWish::Undead); }
    void SetProcessWishGold(int count) { SetProcessWish(TypeWish::Gold, count); }
    void SetProcessWishSnow(int count) { SetProcessWish(TypeWish::Snow, count); }
    void SetProcessWishRainbow(int count) { SetProcessWish(TypeWish::Rainbow, count); }
    void SetProcessWishDiamond(int count) { SetProcessWish(TypeWish::Diamond, count); }
    void SetProcessWishBloodMoon(int count) { SetProcessWish(TypeWish::BloodMoon, count); }
    void SetProcessWishGalaxy(int count) { SetProcessWish(TypeWish::Galaxy, count); }
    void SetProcessWishUndead(int count) { SetProcessWish(TypeWish::Undead, count); }

    int ProcessUnlockWishGold() const { return GetProcessUnlockWish(TypeWish::Gold); }
    int ProcessUnlockWishSnow() const { return GetProcessUnlockWish(TypeWish::Snow); }
    int ProcessUnlockWishRainbow() const { return GetProcessUnlockWish(TypeWish::Rainbow); }
    int ProcessUnlockWishDiamond() const { return GetProcessUnlockWish(TypeWish::Diamond); }
    int ProcessUnlockWishBloodMoon() const { return GetProcessUnlockWish(TypeWish::BloodMoon); }
    int ProcessUnlockWishGalaxy() const { return GetProcessUnlockWish(TypeWish::Galaxy); }
    int ProcessUnlockWishUndead() const { return GetProcessUnlockWish(TypeWish::Undead); }
    void SetProcessUnlockWishGold(int count) { SetProcessUnlockWish(TypeWish::Gold, count); }
    void SetProcessUnlockWishSnow(int count) { SetProcessUnlockWish(TypeWish::Snow, count); }
    void SetProcessUnlockWishRainbow(int count) { SetProcessUnlockWish(TypeWish::Rainbow, count); }
    void SetProcessUnlockWishDiamond(int count) { SetProcessUnlockWish(TypeWish::Diamond, count); }
    void SetProcessUnlockWishBloodMoon(int count) { SetProcessUnlockWish(TypeWish::BloodMoon, count); }
    void SetProcessUnlockWishGalaxy(int count) { SetProcessUnlockWish(TypeWish::Galaxy, count); }
    void SetProcessUnlockWishUndead(int count) { SetProcessUnlockWish(TypeWish::Undead, count); }

    /// The filled slots of each floor.
    SaveDataSlots& DataSlots1() { return _playerData.dataSlots1; }
    SaveDataSlots& DataSlots2() { return _playerData.dataSlots2; }
    SaveDataSlots& DataSlots3() { return _playerData.dataSlots3; }
    void SetDataSlots1(SaveDataSlots slots) { Store(_playerData.dataSlots1, std::move(slots)); }
    void SetDataSlots2(SaveDataSlots slots) { Store(_playerData.dataSlots2, std::move(slots)); }
    void SetDataSlots3(SaveDataSlots slots) { Store(_playerData.dataSlots3, std::move(slots)); }
    /// What a rebuild takes: the upper floors, the basement and every slot, live and in the live mode's copy. Unlike
    /// the setters above it reaches that copy from a find map too, whose balance pays for the rebuild.
    void ResetBase();

private:
    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        SaveData();
    }
    void SetCounter(int PlayerProgressByMode::*counter, int value);
    void SaveProgress();

    PlayerData _playerData;
};

}  // namespace game
