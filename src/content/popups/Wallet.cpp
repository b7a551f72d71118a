/*
 * Picks the coin icon for the live mode and builds the balance counter that shows it.
 */
#include "content/popups/Wallet.h"

#include "game/data/PlayerDataController.h"

namespace content {

using namespace game;
using namespace kit;

CurrencySprites Currencies() {
    // SpentCoin relies on this order: index 1 is for EscapeTsunamiForBrainrots, index 0 for every
    // other mode.
    return {IconSprite("coin"), IconSprite("coin_escape")};
}

Sprite SpentCoin() {
    const GameMode mode = ServiceLocator::Resolve<PlayerDataController>().LiveMode();
    return Currencies()[mode == GameMode::EscapeTsunamiForBrainrots ? 1 : 0];
}

void AddBalance(Object& window) {
    const Tag tag = PriceTag(window, "moneyText", Around(kTopLeft, {170, -20}, {280, 84}), "0");
    tag.root.Require<ui::Image>().color = kInk;
    tag.icon.sprite = SpentCoin();
    tag.label.color = kGoldText;
    // The icon is set once, while the label goes to a component.
    tag.root.Add<DisplayCoins>().moneyText = tag.label;
}

}  // namespace content
