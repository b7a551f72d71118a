/*
 * Moves balance, progress and slots between the live fields and the copy of one mode. CopyOf picks
 * that copy as a set of references, so both directions share one choice, and a mode without a copy
 * makes the operations do nothing.
 */
#include "game/data/PlayerData.h"

#include <tuple>

namespace game {
namespace {

using FloorLists = std::tuple<SaveDataSlots&, SaveDataSlots&, SaveDataSlots&>;

/// The fields that one mode keeps for itself.
struct ModeCopy {
    // Refers into the PlayerData given to CopyOf, so a ModeCopy must not outlive it.
    int64_t& coins;
    PlayerProgressByMode& progress;
    FloorLists slots;
};

std::optional<ModeCopy> CopyOf(PlayerData& data, GameMode mode) {
    if (mode == GameMode::DontWakeBrainrot) {
        return ModeCopy{data.coins_DontWakeMode,
                        data.progress_DontWakeMode,
                        {data.dataSlots1_DontWakeMode, data.dataSlots2_DontWakeMode, data.dataSlots3_DontWakeMode}};
    }
    if (mode == GameMode::EscapeTsunamiForBrainrots) {
        return ModeCopy{data.coins_EscapeMode,
                        data.progress_EscapeMode,
                        {data.dataSlots1_EscapeMode, data.dataSlots2_EscapeMode, data.dataSlots3_EscapeMode}};
    }
    return std::nullopt;
}

}  // namespace

// Overwrites the live fields, so changes not yet saved to a mode's copy are lost.
void PlayerData::ApplyMode(GameMode mode) {
    const auto copy = CopyOf(*this, mode);
    if (!copy) return;
    liveMode = mode;
    coins = copy->coins;
    progress = copy->progress;
    // Assigning through the tied references copies the vectors themselves, so the live and saved
    // lists stay separate.
    std::tie(dataSlots1, dataSlots2, dataSlots3) = copy->slots;
}

void PlayerData::SaveCurrentMode_Coins(GameMode mode) {
    if (const auto copy = CopyOf(*this, mode)) copy->coins = coins;
}

void PlayerData::SaveCurrentMode_Progress(GameMode mode) {
    SaveCurrentMode_Coins(mode);
    if (const auto copy = CopyOf(*this, mode)) copy->progress = progress;
}

void PlayerData::SaveCurrentMode_Slot(GameMode mode) {
    if (auto copy = CopyOf(*this, mode)) copy->slots = std::tie(dataSlots1, dataSlots2, dataSlots3);
}

}  // namespace game
