/*
 * Puts one interface over the three item services of the shop. A template forwards the questions
 * to a service and turns notices into the event records of that kind and back, while the skin,
 * wing and pet classes settle how a choice is applied and how the player is dressed. These classes
 * add no fields, so ownership and selection are read from the service at each call.
 */
#include "game/screens/shop/ShopShelf.h"

#include "engine/core/Log.h"
#include "game/core/ListExt.h"
#include "game/data/OwnedItemServices.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/world/GameController.h"

namespace game {
namespace {

using namespace Events;

constexpr int kLastSkinHiddenInReview = 3;

// Turns an ID, counted from 1, into a position, counted from 0: ID 1 gives 0, and null gives -1
// for nothing equipped. This holds only while IDs follow the order of the configs.
int PositionOf(const ShopItemConfig* item) {
    return item ? item->ID - 1 : -1;
}

template <class Service, class ChosenRecord, class TicksRecord, class HighLightRecord>
class ShelfOver : public ShopShelf {
public:
    ShelfOver(TypeShop kind, Wording texts) : ShopShelf(kind, texts) {}

    std::vector<const Item*> Items() const override { return ListExt::Pointers<Item>(Data().Configs()); }
    const Item* Equipped() const override { return Data().ConfigAt(Data().Selected()); }
    bool IsOwned(const Item& item) const override { return Data().IsUnlocked(item.ID); }
    void Unlock(const Item& item) const override { Data().Unlock(item.ID); }
    // Selection goes by position but ownership by ID: the item with ID 4 is unlocked as 4 and
    // selected as 3.
    void Equip(const Item* item) const override { Data().Select(PositionOf(item)); }

    void Publish(Notice notice, const Item* item) const override {
        WithRecord(notice, [item]<class Record>(Record) { bus::Publish(Record{item}); });
    }

    void Subscribe(Notice notice, Component& owner, Listener listener) const override {
        WithRecord(notice, [&]<class Record>(Record) {
            // The listener is copied, as the subscription outlives this call. The outer lambda may
            // capture by reference because it runs at once.
            owner.Subscribe<Record>([listener](const Record& record) {
                // The binding takes the record's one field whatever its name, so a record with a
                // second field would not compile here.
                const auto& [item] = record;
                listener(item);
            });
        });
    }

private:
    static Service& Data() { return ServiceLocator::Resolve<Service>(); }

    // The empty records only carry their type to the action, which turns a notice known at run
    // time into a template argument.
    static void WithRecord(Notice notice, auto action) {
        switch (notice) {
            case Notice::Chosen: return action(ChosenRecord{});
            case Notice::Ticks: return action(TicksRecord{});
            case Notice::HighLight: return action(HighLightRecord{});
        }
    }
};

struct SkinShelf final
    : ShelfOver<SkinShopDataController, OnclickSkinShopItem, UpdateTickSkinShopItem, HighLightSkinShopEvent> {
    using ShelfOver::ShelfOver;

    std::vector<const Item*> Items() const override {
        std::vector<const Item*> skins = ShelfOver::Items();
        // `Featured` reads this list too, so with nothing equipped it falls back on ID 4 or later
        // in review mode, not on a hidden skin.
        if (FireBaseHandle::IsReviewMode()) {
            std::erase_if(skins, [](const Item* skin) { return skin->ID <= kLastSkinHiddenInReview; });
        }
        return skins;
    }
    // Unlike wings and pets, a skin is never taken off: choosing the equipped one equips it again.
    // One that is not owned changes nothing and sends no notice.
    void Choose(const Item& item) const override {
        if (!IsOwned(item)) return;
        Equip(&item);
        Publish(Notice::Ticks, &item);
        DressPlayer();
    }
    void DressPlayer() const override { GameController::Instance()->ChangeSkinPlayer(); }
};

struct WingShelf final : ShelfOver<WingDataController, ShowWingInfo, UpdateTickWingItem, HighLightWingEvent> {
    using ShelfOver::ShelfOver;

    void Choose(const Item& item) const override {
        // Read before the choice changes it. Clicking the equipped wings of ID 2 logs 1, then a
        // reset with -1.
        const int before = PositionOf(Equipped());
        ShelfOver::Choose(item);
        if (!IsOwned(item)) return;
        const Item* after = Equipped();
        log::Info("ToggleWingSelection onclick idWingSelected = {}", before);
        log::Info("ToggleWingSelection onclick {} idWingSelected = {}", after ? "set new" : "reset", PositionOf(after));
    }
    void DressPlayer() const override { bus::Publish(UpdateActiveWingEvent{}); }
};

struct PetShelf final : ShelfOver<PetDataController, ShowPetInfo, UpdateTickPetItem, HighLightPetEvent> {
    using ShelfOver::ShelfOver;

    void DressPlayer() const override { bus::Publish(UpdateActivePetEvent{}); }
};

}  // namespace

// The shelves are built at the first call and last until the program ends, so callers may keep the
// reference.
const ShopShelf& ShopShelf::Of(TypeShop type) {
    static const SkinShelf skins(
        TypeShop::Skin, {"skin_item_shop", "OnClick SkinShopCellItem", "skin_shop_popup", "No Have Coins to Buy Skin"});
    static const WingShelf wings(
        TypeShop::Wing, {"wing_item_shop", "OnClick wingCellItem", "wing_shop_popup", "No Have Coins to Buy Wing"});
    static const PetShelf pets(
        TypeShop::Pet, {"pet_item_shop", "OnClick SkinShopCellItem", "pet_shop_popup", "No Have Coins to Buy Pet"});
    // The order must match the values of `TypeShop`, which index this array.
    const ShopShelf* const shelves[] = {&skins, &wings, &pets};
    return *shelves[static_cast<size_t>(type)];
}

const ShopItemConfig& ShopShelf::Featured() const {
    const Item* equipped = Equipped();
    // The list is a temporary, but the reference leads to the config behind the pointer. `at`
    // throws on an empty list instead of reading past it.
    return equipped ? *equipped : *Items().at(0);
}

void ShopShelf::Choose(const Item& item) const {
    // Choosing the equipped item again takes it off. An item that is not owned leaves the
    // selection alone, though the player is still dressed and the notice sent.
    if (IsOwned(item)) Equip(Equipped() == &item ? nullptr : &item);
    DressPlayer();
    Publish(Notice::Ticks, nullptr);
}

}  // namespace game
