#pragma once

#include "game/core/GameConstants.h"
#include "game/data/IDataLoader.h"
#include "game/data/SaveRecords.h"
#include "game/data/Tables.h"

namespace game {

/// Owns the table of one kind of item, the ids that the player owns and the selection. Grants and selections are saved
/// at once, and a selection is stored whether or not the item is owned.
template <class Config>
class OwnedItemService : public IDataLoader {
public:
    Task<> Start() override { return LoadDatabase(); }
    /// Loads again, with nobody waiting for it.
    void LoadData() { Launch(*this, LoadDatabase()); }
    void SaveData() const { SaveRecord(_kind.saveFile, _record); }

    const std::vector<Config>& Configs() const { return _table.Rows(); }
    /// Null for a position outside the table, such as -1.
    const Config* ConfigAt(int position) const { return _table.At(position); }

    bool IsUnlocked(int id) const { return _owned.contains(id); }
    void Unlock(int id);

    /// The default selection when the stored one lies outside the table.
    int Selected() const;
    void Select(int selection);

protected:
    struct Kind {
        const char* tableKey;
        const char* saveFile;
        const char* listName;
        int defaultSelection = -1;
        int firstSelection = 0;  ///< The selection that means the first item.
    };

    explicit OwnedItemService(Kind kind) : _kind(kind), _record{kind.listName, kind.defaultSelection} {}

private:
    Task<> LoadDatabase();

    Kind _kind;
    LoadedTable<Config> _table;
    SaveItemData _record;
    std::set<int> _owned;
};

/// Skins are owned by id and selected by position, which is the id less 1. One is always selected.
class SkinShopDataController : public OwnedItemService<SkinShopConfig> {
public:
    SkinShopDataController();

    bool IsSkinShopUnlocked(int idSkin) const { return IsUnlocked(idSkin); }
    void OnUnlockNewSkinShop(int idSkin) { Unlock(idSkin); }
    const std::vector<SkinShopConfig>& GetSkinShopDatas() const { return Configs(); }
    void SetIdSelectedSkinShop(int position) { Select(position); }
    int GetIdSelectedSkinShop() const { return Selected(); }
    const SkinShopConfig* GetSkinShopConfig(int position) const { return ConfigAt(position); }
};

/// Wings are owned by id and selected by position, or -1 for none.
class WingDataController : public OwnedItemService<WingConfig> {
public:
    WingDataController();

    bool IsWingUnlocked(int idWing) const { return IsUnlocked(idWing); }
    void OnUnlockNewWing(int idWing) { Unlock(idWing); }
    const std::vector<WingConfig>& GetWingShopDatas() const { return Configs(); }
    void SetIdSelectedWing(int position) { Select(position); }
    int GetIdSelectedWing() const { return Selected(); }
    const WingConfig* GetWingConfig(int position) const { return ConfigAt(position); }
};

/// Pets are owned by id and selected by position, or -1 for none.
class PetDataController : public OwnedItemService<PetConfig> {
public:
    PetDataController();

    bool IsPetUnlocked(int idPet) const { return IsUnlocked(idPet); }
    void OnUnlockNewPet(int idPet) { Unlock(idPet); }
    const std::vector<PetConfig>& GetPetDatas() const { return Configs(); }
    void SetIdSelectedPet(int position) { Select(position); }
    int GetIdSelectedPet() const { return Selected(); }
    const PetConfig* GetPetConfig(int position) const { return ConfigAt(position); }
};

/// Gear is owned and selected by id, or -1 for none.
class GearDataController : public OwnedItemService<GearConfig> {
public:
    GearDataController();

    bool IsGearUnlocked(int idGear) const { return IsUnlocked(idGear); }
    void OnUnlockNewGear(int idGear) { Unlock(idGear); }
    const std::vector<GearConfig>& GetGearDatas() const { return Configs(); }
    void SetIdSelectedGear(int idGear) { Select(idGear); }
    int GetIdSelectedGear() const { return Selected(); }
};

}  // namespace game
