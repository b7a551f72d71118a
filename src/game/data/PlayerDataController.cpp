/*
 * Loads and saves the player's record and gives access to the counters in it. A setter changes the
 * live field first, then has it copied to the live mode's copy, then writes the file; in another
 * order the copy or the file would keep the old value. Well counters are reached by pointer to
 * member, so the same helpers serve every well.
 */
#include "game/data/PlayerDataController.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/GameModeManager.h"
#include "game/data/SaveRecords.h"

namespace game {
namespace {

using Progress = PlayerProgressByMode;

struct WellCounters {
    int Progress::*fed = nullptr;
    int Progress::*adsWatched = nullptr;
};

WellCounters CountersOf(TypeWish typeWish) {
    switch (typeWish) {
        case TypeWish::Gold: return {&Progress::processWishGold, &Progress::processUnlockWishGold};
        case TypeWish::Snow: return {&Progress::processWishSnow, &Progress::processUnlockWishSnow};
        case TypeWish::Rainbow: return {&Progress::processWishRainbow, &Progress::processUnlockWishRainbow};
        case TypeWish::Diamond: return {&Progress::processWishDiamond, &Progress::processUnlockWishDiamond};
        case TypeWish::BloodMoon: return {&Progress::processWishBloodMoon, &Progress::processUnlockWishBloodMoon};
        case TypeWish::Galaxy: return {&Progress::processWishGalaxy, &Progress::processUnlockWishGalaxy};
        case TypeWish::Undead: return {&Progress::processWishUndead, &Progress::processUnlockWishUndead};
        // None leaves both pointers null. CountIn then reads 0, and SetCounter returns without
        // writing.
        default: return {};
    }
}

int CountIn(const Progress& progress, int Progress::*counter) {
    return counter ? progress.*counter : 0;
}

int OneMore(int count) {
    // Stops at the largest int, because overflow of a signed int is undefined.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace

Task<> PlayerDataController::Start() {
    log::Info(log::Tint::Yellow, "[Loading] PlayerDataController start");
    if (LoadRecord(GameConstants::PLAYER_DATA_FILE_PATH, _playerData).status != saves::Status::Loaded) SaveData();
    // Only two modes have a copy; under any other the balance would never reach one.
    if (_playerData.liveMode != GameMode::EscapeTsunamiForBrainrots) _playerData.liveMode = GameMode::DontWakeBrainrot;
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

void PlayerDataController::SaveData() const {
    SaveRecord(GameConstants::PLAYER_DATA_FILE_PATH, _playerData);
}

void PlayerDataController::SaveSlotDataWithMode(GameMode mode) {
    // A find mode has no copy, so for one this changes nothing and the file is written all the
    // same.
    _playerData.SaveCurrentMode_Slot(mode);
    // The next run restores the base from this copy, and no other save need come before the app is closed.
    SaveData();
}

void PlayerDataController::ResetBase() {
    _playerData.progress.levelBase = 1;
    _playerData.progress.unlockTunnel = false;
    _playerData.dataSlots1.clear();
    _playerData.dataSlots2.clear();
    _playerData.dataSlots3.clear();
    // Changes memory only; the slot call after it writes the file once for both. Balance and well
    // counters are kept.
    _playerData.SaveCurrentMode_Progress(_playerData.liveMode);
    SaveSlotDataWithMode(_playerData.liveMode);
}

void PlayerDataController::SetCoins(int64_t coins) {
    _playerData.coins = coins;
    // Unlike SaveProgress, this does not test for a find mode, so a balance changed there reaches
    // the copy of the live mode too.
    _playerData.SaveCurrentMode_Coins(_playerData.liveMode);
    SaveData();
}

void PlayerDataController::SetLevelBase(int level) {
    // The floor count is an int of the same struct as the well counters, so it can share their
    // setter.
    SetCounter(&Progress::levelBase, level);
}

void PlayerDataController::SetUnlockTunnel(bool unlocked) {
    _playerData.progress.unlockTunnel = unlocked;
    SaveProgress();
}

int PlayerDataController::GetProcessWish(TypeWish typeWish) const {
    return CountIn(_playerData.progress, CountersOf(typeWish).fed);
}
void PlayerDataController::SetProcessWish(TypeWish typeWish) {
    // With None this passes 1 on to SetCounter, which ignores it for want of a counter.
    SetProcessWish(typeWish, OneMore(GetProcessWish(typeWish)));
}
void PlayerDataController::SetProcessWish(TypeWish typeWish, int count) {
    SetCounter(CountersOf(typeWish).fed, count);
}

int PlayerDataController::GetProcessUnlockWish(TypeWish typeWish) const {
    return CountIn(_playerData.progress, CountersOf(typeWish).adsWatched);
}
void PlayerDataController::SetProcessUnlockWish(TypeWish typeWish) {
    SetProcessUnlockWish(typeWish, OneMore(GetProcessUnlockWish(typeWish)));
}
void PlayerDataController::SetProcessUnlockWish(TypeWish typeWish, int count) {
    SetCounter(CountersOf(typeWish).adsWatched, count);
}

void PlayerDataController::SetCounter(int Progress::*counter, int value) {
    if (!counter) return;
    _playerData.progress.*counter = value;
    SaveProgress();
}

// In a find mode the copies are left alone: changed progress stays in the live fields, though the
// file is still written.
void PlayerDataController::SaveProgress() {
    // The live mode rather than the selected one: after a restart the two may differ.
    if (!GameModeManager::Instance()->IsFindMode()) _playerData.SaveCurrentMode_Progress(_playerData.liveMode);
    SaveData();
}

}  // namespace game
