#pragma once

#include "content/kit/Basics.h"
#include "game/screens/home/DisplayCoins.h"

/// What the screens that show coins have in common.
namespace content {

/// The coin icons of the modes.
game::CurrencySprites Currencies();
/// The coin that prices are paid in. At home and on a find map that is the coin of the mode whose balance is live.
engine::Sprite SpentCoin();

/// The balance, on the top left corner of a window that is wide enough to cover the button bar's counter.
void AddBalance(engine::Object& window);

}  // namespace content
