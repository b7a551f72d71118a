#pragma once

#include "content/kit/Basics.h"

/// What the popups that sell things have in common.
namespace content {

/// The coin that prices are paid in. At home and on a find map that is the coin of the mode whose balance is live.
engine::Sprite SpentCoin();

/// The balance, on the top left corner of a window that is wide enough to cover the button bar's counter.
void AddBalance(engine::Object& window);

}  // namespace content
