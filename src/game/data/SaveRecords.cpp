/*
 * Converts the save records to and from JSON. Each record has a `VisitFields` overload that hands
 * every stored field to a visitor, and `Decode` and `Encode` recurse through those overloads, so
 * one list of fields serves both directions. Loading fills a copy and replaces the caller's record
 * only once the whole file has been decoded. The templates are defined here and instantiated at
 * the end for the record types that other files use.
 */
#include "game/data/SaveRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/CheckedJson.h"

namespace game {
namespace {

using nlohmann::json;

// Each record lists its fields once, for reading and for writing.
#define FIELD(name) visit(#name, record.name);
// The member's name is also its key in the file, so renaming a member makes `Decode` pass over the
// values saved under the old name.
#define RECORD(Type, ...)                                             \
    void VisitFields(Type& record, auto visit) {                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FIELD, __VA_ARGS__)) \
    }

RECORD(SaveDataSlot, IdBase, IdFloor, IdSlot, Coins, IdBrainRot, Level, IndexSource, HasFireMutation)
RECORD(PlayerProgressByMode, levelBase, processWishGold, processWishSnow, processWishDiamond, processWishRainbow,
       processWishBloodMoon, processWishGalaxy, processWishUndead, processUnlockWishGold, processUnlockWishSnow,
       processUnlockWishDiamond, processUnlockWishRainbow, processUnlockWishBloodMoon, processUnlockWishGalaxy,
       processUnlockWishUndead, unlockTunnel)
RECORD(PlayerData, coins_DontWakeMode, coins_EscapeMode, coins, isTutorialUpgrade, isTutorialDone, priceUnlockBasement,
       priceUnlockFloor2, priceUnlockFloor3, progress, dataSlots1, dataSlots2, dataSlots3, progress_DontWakeMode,
       progress_EscapeMode, dataSlots1_DontWakeMode, dataSlots2_DontWakeMode, dataSlots3_DontWakeMode,
       dataSlots1_EscapeMode, dataSlots2_EscapeMode, dataSlots3_EscapeMode, liveMode)
RECORD(SettingData, isSoundOn, isFlashOn, isVibrateOn, isMusicOn)
RECORD(SaveRebuildData, LevelRebuild)
RECORD(SaveBrainrotData, CollectedByMode)

void VisitFields(SaveItemData& record, auto visit) {
    // Written by hand because the key of the list is itself a value. `listName` is not stored, so
    // it must be set before the record is loaded or saved.
    FIELD(IdSelected)
    visit(record.listName, record.IdUnlocked);
}

#undef RECORD
#undef FIELD

// True for the types with a `VisitFields` overload above; this is what makes `Decode` and `Encode`
// treat a type as a record.
template <class T>
concept HasFields = requires(T& record) {
    VisitFields(record, [](const char*, auto&) {});
};

// Overwrites `value` from JSON and throws when the type does not fit. Maps must be tested before
// ranges, since a map is a range too.
template <class T>
void Decode(const json& stored, T& value) {
    if constexpr (HasFields<T>) {
        // `contains` is simply false on anything but an object, so without this check a wrong type
        // would pass for a record that lacks every field.
        if (!stored.is_object()) throw std::runtime_error("a record is expected");
        VisitFields(value, [&stored](const char* name, auto& field) {
            if (stored.contains(name)) Decode(stored[name], field);
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        // Containers are replaced, not merged: entries held before the load do not survive it.
        value.clear();
        for (const auto& [key, entry] : stored.get_ref<const json::object_t&>()) Decode(entry, value[key]);
    } else if constexpr (std::ranges::range<T>) {
        value.clear();
        for (const json& entry : stored.get_ref<const json::array_t&>()) {
            // Each element starts from its defaults, which remain for the fields that its entry
            // lacks.
            typename T::value_type element{};
            Decode(entry, element);
            // Inserting at the end suits vectors and sets alike; a set drops duplicates.
            value.insert(value.end(), element);
        }
    } else {
        value = ReadAs<T>(stored);
    }
}

// Takes a copy, because `VisitFields` needs a mutable record and the fields are moved out of it.
template <class T>
json Encode(T value) {
    if constexpr (HasFields<T>) {
        json stored = json::object();
        VisitFields(value, [&stored](const char* name, auto& field) { stored[name] = Encode(std::move(field)); });
        return stored;
    } else if constexpr (std::is_same_v<T, SaveDataSlots>) {
        // The slots need a branch of their own, as the library cannot convert a `SaveDataSlot`.
        // Starting from an array stores an empty list as [] and not as null.
        json stored = json::array();
        for (const SaveDataSlot& slot : value) stored.push_back(Encode(slot));
        return stored;
    } else {
        // Numbers, flags, and maps, sets and vectors of plain values convert to JSON by
        // themselves.
        return value;
    }
}

}  // namespace

template <class Record>
saves::LoadResult LoadRecord(const char* file, Record& record) {
    return saves::Load(file, [&record](const json& stored) {
        // Decoding into a copy leaves `record` untouched when an error is thrown halfway.
        Record loaded = record;
        Decode(stored, loaded);
        record = std::move(loaded);
    });
}

template <class Record>
void SaveRecord(const char* file, const Record& record) {
    saves::Save(file, Encode(record));
}

template <class Record>
void LoadAndRewriteRecord(const char* file, Record& record) {
    // The record is written back whatever the status, so a missing file is created and fields that
    // an existing one lacked are added.
    if (LoadRecord(file, record).status == saves::Status::Missing) log::Write(log::Level::Info, "Load local data: -1");
    SaveRecord(file, record);
}

// Other files see only the declarations, so a new pairing of function and record needs a line
// here, or it will not link.
template saves::LoadResult LoadRecord(const char*, PlayerData&);
template saves::LoadResult LoadRecord(const char*, SettingData&);
template saves::LoadResult LoadRecord(const char*, SaveBrainrotData&);
template void LoadAndRewriteRecord(const char*, SaveItemData&);
template void LoadAndRewriteRecord(const char*, SaveRebuildData&);
template void SaveRecord(const char*, const PlayerData&);
template void SaveRecord(const char*, const SettingData&);
template void SaveRecord(const char*, const SaveBrainrotData&);
template void SaveRecord(const char*, const SaveItemData&);
template void SaveRecord(const char*, const SaveRebuildData&);

}  // namespace game
