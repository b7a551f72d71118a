#pragma once

#include <array>

#include "engine/core/Sprite.h"
#include "game/world/Fwd.h"

namespace game {

/// The coin of the main mode, then that of the escape mode.
using CurrencySprites = std::array<Sprite, 2>;
/// The selected mode's coin; the find mode has none.
Sprite CurrencyOfMode(const CurrencySprites& currency);

/// The coin counter, which rolls to each new balance, also while a popup holds the game still.
class DisplayCoins : public Component {
public:
    Ref<ui::Image> icon;  ///< Optional; it is given the coin of the selected mode.
    CurrencySprites currency;
    Ref<Object> rectIcon;  ///< Where flying coins land.
    Ref<ui::Text> moneyText;

    /// Rolls on from the number that is showing.
    void ShowCoins(int64_t targetCoins);

protected:
    void OnEnable() override;
    void Start() override;

private:
    int64_t _currentCoins = 0;
    Handle _coinTween;
};

}  // namespace game
