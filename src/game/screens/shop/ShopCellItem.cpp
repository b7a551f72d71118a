/*
 * Ties a cell of the shop's list to an item on its shelf. A click tells the shelf, and the notices
 * that the shelf sends bring the ticks, locks and highlights of the subscribed cells up to date,
 * so cells need not know of each other.
 */
#include "game/screens/shop/ShopCellItem.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utilities.h"
#include "game/monetization/Extensions.h"
#include "game/screens/shop/SkinShopPopup.h"

namespace game {

using Notice = ShopShelf::Notice;

void ShopCellItem::Start() {
    button->onClick.Connect(*this, &ShopCellItem::OnClick);
    // The item is ignored because equipping one changes the tick of another, so the cell asks the
    // shelf again.
    _shelf.Subscribe(Notice::Ticks, *this, [this](const ShopItemConfig*) { UpdateTick(); });
    _shelf.Subscribe(Notice::HighLight, *this,
                     [this](const ShopItemConfig* item) { highLight->SetActive(item == _config); });
}

void ShopCellItem::SetData(const ShopItemConfig* config) {
    // Keeps the pointer, not a copy, and later compares by address, so the config must outlive its
    // use here.
    _config = config;
    button->SetActive(config != nullptr);
    if (!config) return;
    visual->sprite = config->icon;
    visual->SetNativeSize();
    card->color = StyleOf(config->rarity).color;
    glow->sprite = config->bg;
    priceText->text = Utilities::Format(config->price);
    // A cell filled after the last highlight notice has missed it, so it asks the popup.
    highLight->SetActive(config == GetObject().GetInParents<SkinShopPopup>()->ShownItem());
    UpdateTick();
}

void ShopCellItem::UpdateTick() {
    if (!_config) return;
    tickChoose->SetActive(_shelf.Equipped() == _config);
    lockView->SetActive(!_shelf.IsOwned(*_config));
}

void ShopCellItem::OnClick() {
    Extensions::ShowInterstitial(*this, _shelf.wording.cellPlacement);
    log::Info("{}", _shelf.wording.cellLog);
    // `_config` is dereferenced below without a check, which relies on `SetData` hiding the button
    // of an empty cell.
    _shelf.Publish(Notice::Chosen, _config);
    _shelf.Choose(*_config);
    _shelf.Preview(*_config);
    _shelf.Publish(Notice::HighLight, _config);
    Sounds().PlaySound(soundClick);
}

}  // namespace game
