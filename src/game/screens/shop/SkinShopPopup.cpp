/*
 * Runs a shop of three tabs, with one `ShopShelf` for each kind of item. `Start` binds each tab's
 * buttons to its shelf. Showing an item records it in `_skinShopConfig`, which both ways of buying
 * read as the thing to buy. Paying with coins or earning an ad's reward ends in `Grant`, which
 * unlocks the item, equips it and redraws the panel.
 */
#include "game/screens/shop/SkinShopPopup.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/monetization/Extensions.h"
#include "game/world/GameController.h"

namespace game {

void SkinShopPopup::Start() {
    closeButton->onPointerUp.Connect(*this, &SkinShopPopup::Hide);
    for (const TypeShop type : {TypeShop::Skin, TypeShop::Wing, TypeShop::Pet}) WireTab(ShopShelf::Of(type));
}

void SkinShopPopup::WireTab(const ShopShelf& shelf) {
    const Tab& tab = TabOf(shelf.type);
    tab.button->onPointerUp.Connect(*this, [this, &shelf] { SetUpShop(shelf.type); });
    tab.coinButton->onPointerUp.Connect(*this, [this, &shelf] { BuyWithCoins(shelf); });
    tab.freeButton->onPointerUp.Connect(*this, [this, &shelf] { BuyWithAd(shelf); });
    shelf.Subscribe(ShopShelf::Notice::Chosen, *this,
                    [this, &shelf](const ShopItemConfig* item) { ShowItem(shelf, *item); });
}

void SkinShopPopup::OnHide() {
    Extensions::ShowInterstitial(*this, "shop_popup");
}

void SkinShopPopup::SetUpShop(TypeShop type) {
    const Tab& chosen = TabOf(type);
    for (const Tab& tab : tabs) tab.content->SetActive(&tab == &chosen);

    const ShopShelf& shelf = ShopShelf::Of(type);
    ShowItem(shelf, shelf.Featured());
    // `ShowItem` has to run first: it sets `_skinShopConfig`, which is null until the first item
    // is shown.
    shelf.Preview(*_skinShopConfig);
    scroller = chosen.scroller;
    rowTemplate = chosen.rowTemplate;
    List(shelf.Items());
}

void SkinShopPopup::ShowItem(const ShopShelf& shelf, const ShopItemConfig& item) {
    _skinShopConfig = &item;
    const Tab& tab = TabOf(shelf.type);
    const bool owned = shelf.IsOwned(item);
    tab.buttons->SetActive(!owned);
    tab.ownedView->SetActive(owned);
    tab.nameShow->text = item.name;
    tab.coinText->text = std::to_string(item.price);

    const RarityStyle& rarity = StyleOf(item.rarity);
    tab.rarityText->text = rarity.name;
    tab.rarityText->color = rarity.color;
    tab.rarityText->outlineColor = rarity.outline;
}

void SkinShopPopup::BuyWithCoins(const ShopShelf& shelf) {
    const ShopItemConfig& item = *_skinShopConfig;
    GameController& game = *GameController::Instance();
    if (!game.TrySpend(item.price, shelf.wording.tooFewCoins)) return;
    Grant(shelf, item);
    game.SaveGame();
}

void SkinShopPopup::BuyWithAd(const ShopShelf& shelf) {
    // The item is captured at the click. The player may select another one before the reward
    // arrives, and reading `_skinShopConfig` at that point could grant the wrong item.
    Extensions::ShowRewardVideo(*this, shelf.wording.rewardPlacement,
                                [this, &shelf, item = _skinShopConfig] { Grant(shelf, *item); });
}

void SkinShopPopup::Grant(const ShopShelf& shelf, const ShopItemConfig& item) {
    shelf.Unlock(item);
    shelf.Equip(&item);
    // Comes after `Unlock`, so that `IsOwned` can swap the buy buttons for the owned view.
    ShowItem(shelf, item);
    shelf.DressPlayer();
    shelf.Publish(ShopShelf::Notice::Ticks, &item);
    Sounds().PlaySound(soundPurchase);
}

}  // namespace game
