#pragma once

#include "game/data/Tables.h"

/// For authoring: tables whose rows are numbered and otherwise empty, and functions that fill a column.
namespace game {

/// `count` configs with the ids 1 to `count`.
template <class Config>
std::vector<Config> NumberedConfigs(size_t count) {
    std::vector<Config> configs(count);
    int id = 0;
    for (Config& config : configs) config.ID = ++id;
    return configs;
}

void CreateSkinShopDataBase(SkinShopData& table);
void CreateWingDataBase(WingData& table);
void CreatePetDataBase(PetData& table);
void CreateGearDataBase(GearData& table);
/// Brainrot kinds, all of them common.
void CreateSoundDataBase(BrainRootData& table);

/// Gives each kind the first icon that is named like its template, if there is one.
void SetIcon(BrainRootData& table, const std::vector<Sprite>& icons);
void SetBonus(BrainRootData& table, int value, RarityBrainRoot rarity);
/// The kinds' names are written in the table file itself, so these two leave the table as it is.
inline void AssignNameFromTxt(BrainRootData&) {}
inline void AssignNameFromJson(BrainRootData&) {}

}  // namespace game
