#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/core/Events.h"
#include "game/data/ItemConfigs.h"

namespace game {

/// One kind of item as the shop sees it: its data service, its records on the bus and its texts. The popup and its
/// cells treat skins, wings and pets alike through this. A shelf has no state of its own.
class ShopShelf {
public:
    using Item = ShopItemConfig;
    using Listener = std::function<void(const Item*)>;

    /// What the popup and the cells tell one another. Each kind has a record of its own for each.
    enum class Notice {
        Chosen,     ///< A cell was clicked.
        Ticks,      ///< What is owned or worn may have changed.
        HighLight,  ///< This item is the previewed one.
    };

    struct Wording {
        const char* cellPlacement;
        const char* cellLog;
        const char* rewardPlacement;
        const char* tooFewCoins;
    };

    static const ShopShelf& Of(TypeShop type);

    const TypeShop type;
    const Wording wording;

    /// What is on sale, in table order.
    virtual std::vector<const Item*> Items() const = 0;
    /// Null while none is.
    virtual const Item* Equipped() const = 0;
    /// What the tab opens on: the equipped item, or else the first.
    const Item& Featured() const;
    virtual bool IsOwned(const Item& item) const = 0;

    virtual void Unlock(const Item& item) const = 0;
    /// Null takes off what is worn. The player does not change until `DressPlayer`.
    virtual void Equip(const Item* item) const = 0;
    /// What a click does to an item that is owned: wings and pets are put on, or taken off if they were on; a skin is
    /// only put on.
    virtual void Choose(const Item& item) const;
    virtual void DressPlayer() const = 0;

    virtual void Publish(Notice notice, const Item* item) const = 0;
    virtual void Subscribe(Notice notice, Component& owner, Listener listener) const = 0;
    void Preview(const Item& item) const { bus::Publish(Events::ShopPreviewEvent{item.prefab, type}); }

protected:
    ShopShelf(TypeShop kind, Wording texts) : type(kind), wording(texts) {}
    ~ShopShelf() = default;
};

}  // namespace game
