#pragma once

#include <cstdint>
#include <vector>

#include "game/core/GameMode.h"

namespace game {

/// One filled slot of the player's base.
struct SaveDataSlot {
    int IdBase = 0;
    int IdFloor = 0;
    int IdSlot = 0;
    int64_t Coins = 0;  ///< Earned and not yet collected.
    int IdBrainRot = 0;
    int Level = 1;
    int IndexSource = 0;  ///< The number of its `BrainRootSource`.
    bool HasFireMutation = false;

    bool operator==(const SaveDataSlot&) const = default;
};

using SaveDataSlots = std::vector<SaveDataSlot>;

/// How far the base of one mode has come.
struct PlayerProgressByMode {
    int levelBase = 1;  ///< How many floors are open.

    // Brainrots fed to each wishing well.
    int processWishGold = 0;
    int processWishSnow = 0;
    int processWishDiamond = 0;
    int processWishRainbow = 0;
    int processWishBloodMoon = 0;
    int processWishGalaxy = 0;
    int processWishUndead = 0;

    // Ads watched towards unlocking each wishing well.
    int processUnlockWishGold = 0;
    int processUnlockWishSnow = 0;
    int processUnlockWishDiamond = 0;
    int processUnlockWishRainbow = 0;
    int processUnlockWishBloodMoon = 0;
    int processUnlockWishGalaxy = 0;
    int processUnlockWishUndead = 0;

    bool unlockTunnel = false;
};

/// The record of "player.data". The main mode and the escape mode each keep a copy of balance, progress and slots; the
/// fields without a suffix are the live ones, taken from the copy of `liveMode`. The find modes have no copy, and the
/// operations below ignore them.
struct PlayerData {
    static constexpr int64_t kStartingCoins = 200;

    int64_t coins_DontWakeMode = kStartingCoins;
    int64_t coins_EscapeMode = kStartingCoins;
    int64_t coins = kStartingCoins;
    bool isTutorialUpgrade = false;
    bool isTutorialDone = false;
    int64_t priceUnlockBasement = 50'000;
    int64_t priceUnlockFloor2 = 200'000;
    int64_t priceUnlockFloor3 = 2'000'000'000;
    PlayerProgressByMode progress;
    SaveDataSlots dataSlots1, dataSlots2, dataSlots3;
    PlayerProgressByMode progress_DontWakeMode;
    PlayerProgressByMode progress_EscapeMode;
    SaveDataSlots dataSlots1_DontWakeMode, dataSlots2_DontWakeMode, dataSlots3_DontWakeMode;
    SaveDataSlots dataSlots1_EscapeMode, dataSlots2_EscapeMode, dataSlots3_EscapeMode;
    GameMode liveMode = GameMode::DontWakeBrainrot;

    /// Makes the mode's copy the live data.
    void ApplyMode(GameMode mode);

    // These write live data to the mode's copy.
    void SaveCurrentMode_Coins(GameMode mode);
    /// The balance too.
    void SaveCurrentMode_Progress(GameMode mode);
    void SaveCurrentMode_Slot(GameMode mode);
};

}  // namespace game
