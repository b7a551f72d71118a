/*
 * Fills tables in memory for authoring. The create functions replace all rows with numbered,
 * otherwise default ones; `SetIcon` and `SetBonus` then change one column of the rows that match.
 */
#include "game/data/TableDrafts.h"

namespace game {
namespace {

// These counts size the drafts only; a table read from a file is as long as its list of rows.
constexpr size_t kDraftSkins = 4;
constexpr size_t kDraftWings = 25;
constexpr size_t kDraftPets = 31;
constexpr size_t kDraftGears = 5;
constexpr size_t kDraftBrainrots = 44;

}  // namespace

void CreateSkinShopDataBase(SkinShopData& table) {
    table.configs = NumberedConfigs<SkinShopConfig>(kDraftSkins);
}

void CreateWingDataBase(WingData& table) {
    table.configs = NumberedConfigs<WingConfig>(kDraftWings);
}

void CreatePetDataBase(PetData& table) {
    table.configs = NumberedConfigs<PetConfig>(kDraftPets);
}

void CreateGearDataBase(GearData& table) {
    table.configs = NumberedConfigs<GearConfig>(kDraftGears);
}

void CreateSoundDataBase(BrainRootData& table) {
    table.configs = NumberedConfigs<BrainRootConfig>(kDraftBrainrots);
}

void SetIcon(BrainRootData& table, const std::vector<Sprite>& icons) {
    for (BrainRootConfig& config : table.configs) {
        // The match is on equal keys of icon and template. A kind without a match keeps the
        // `visual` it had.
        const auto icon = std::ranges::find(icons, config.brainRootPrefab.key, &Sprite::key);
        if (icon != icons.end()) config.visual = *icon;
    }
}

void SetBonus(BrainRootData& table, int value, RarityBrainRoot rarity) {
    for (BrainRootConfig& config : table.configs) {
        // Rows of other rarities keep their bonus, so one call for each rarity fills the column.
        if (config.RarityBrainRoot == rarity) config.bonus = static_cast<float>(value);
    }
}

}  // namespace game
