/*
 * Loads the table and save record of one kind of item and answers what is owned and selected. The
 * record holds what is saved, while _owned is the set that IsUnlocked reads, rebuilt on each load
 * from the record and then the table. The constructors supply the settings by which the kinds
 * differ.
 */
#include "game/data/OwnedItemServices.h"

#include "engine/core/Log.h"

namespace game {

using namespace GameConstants;

template <class Config>
Task<> OwnedItemService<Config>::LoadDatabase() {
    Task<> table = _table.Load(_kind.tableKey);
    co_await table;
    LoadAndRewriteRecord(_kind.saveFile, _record);
    log::Info("ProcessAfterLoadLocalData");

    _owned = std::set<int>(_record.IdUnlocked.begin(), _record.IdUnlocked.end());
    for (const Config& config : Configs()) {
        // These ids go into the set alone; loading does not add them to the record's list.
        if (IS_TEST || config.unLocked) _owned.insert(config.ID);
    }
}

template <class Config>
void OwnedItemService<Config>::Unlock(int id) {
    // Tests the list rather than the set, so an item owned from the start still enters the record
    // when unlocked.
    if (std::ranges::count(_record.IdUnlocked, id) == 0) _record.IdUnlocked.push_back(id);
    _owned.insert(id);
    SaveData();
}

template <class Config>
int OwnedItemService<Config>::Selected() const {
    const int stored = _record.IdSelected;
    // Gear counts from 1: a stored 3 checks position 2, and a stored 0 gives the default, -1.
    return stored >= _kind.firstSelection && ConfigAt(stored - _kind.firstSelection) ? stored : _kind.defaultSelection;
}

template <class Config>
void OwnedItemService<Config>::Select(int selection) {
    _record.IdSelected = selection;
    SaveData();
}

// The template bodies are in this source, so others can link only the kinds instantiated here.
template class OwnedItemService<SkinShopConfig>;
template class OwnedItemService<WingConfig>;
template class OwnedItemService<PetConfig>;
template class OwnedItemService<GearConfig>;

SkinShopDataController::SkinShopDataController()
    : OwnedItemService({.tableKey = SKIN_SHOP_DATA_PATH,
                        .saveFile = SAVE_DATA_SKIN_SHOP_FILE_PATH,
                        .listName = "SkinIdUnlocked",
                        .defaultSelection = 0}) {}

WingDataController::WingDataController()
    : OwnedItemService(
          {.tableKey = WING_DATA_PATH, .saveFile = SAVE_DATA_WING_FILE_PATH, .listName = "WingIdUnlocked"}) {}

PetDataController::PetDataController()
    : OwnedItemService({.tableKey = PET_DATA_PATH, .saveFile = SAVE_DATA_PET_FILE_PATH, .listName = "PetIdUnlocked"}) {}

GearDataController::GearDataController()
    : OwnedItemService({.tableKey = GEAR_DATA_PATH,
                        .saveFile = SAVE_DATA_GEAR_FILE_PATH,
                        .listName = "GearIdUnlocked",
                        .firstSelection = 1}) {}

}  // namespace game
