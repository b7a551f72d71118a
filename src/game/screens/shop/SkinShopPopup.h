#pragma once

#include <array>

#include "game/screens/common/CellListPopup.h"
#include "game/screens/shop/ShopCellItem.h"

namespace game {

/// Sells skins, wings and pets, each for coins or for an ad. Whatever is bought is put on at once.
class SkinShopPopup : public CellListPopup<ShopCellItem, ShopItemConfig, 3> {
public:
    static constexpr const char* kName = GameConstants::POPUP_SKINSHOP_NAME;

    /// A tab's button, and its page: the list and the panel about one item.
    struct Tab {
        Ref<ui::Button> button;
        Ref<Object> content;
        Ref<ui::ScrollList> scroller;
        Prefab rowTemplate;
        Ref<ui::Text> nameShow, rarityText, coinText;
        Ref<Object> buttons;    ///< Holds the two below; shown while the item is not owned.
        Ref<Object> ownedView;  ///< Shown in their place.
        Ref<ui::Button> coinButton, freeButton;
    };

    SkinShopPopup() : CellListPopup({.pausesPlay = true, .lastUntilHidden = true}) {}

    Ref<ui::Button> closeButton;
    std::array<Tab, 3> tabs;  ///< In the order of `TypeShop`.
    AudioClip soundPurchase;

    /// The item in the panel and the preview.
    const ShopItemConfig* ShownItem() const { return _skinShopConfig; }
    void OnHide();

protected:
    void Start() override;
    void OnShowStart() override { SetUpShop(TypeShop::Skin); }
    void OnHidden() override { OnHide(); }

private:
    Tab& TabOf(TypeShop type) { return tabs[static_cast<size_t>(type)]; }
    void WireTab(const ShopShelf& shelf);
    /// Turns to a tab, and shows its featured item.
    void SetUpShop(TypeShop type);
    void ShowItem(const ShopShelf& shelf, const ShopItemConfig& item);

    void BuyWithCoins(const ShopShelf& shelf);
    void BuyWithAd(const ShopShelf& shelf);
    void Grant(const ShopShelf& shelf, const ShopItemConfig& item);

    const ShopItemConfig* _skinShopConfig = nullptr;
};

}  // namespace game
