#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Fwd.h"
#include "game/screens/shop/ShopShelf.h"

namespace game {

/// A skin, a pair of wings or a pet in the shop's list. A click previews it and, if it is owned, puts it on or off.
class ShopCellItem : public Component {
public:
    explicit ShopCellItem(TypeShop type) : _shelf(ShopShelf::Of(type)) {}

    Ref<ui::Button> button;
    Ref<ui::Image> visual, glow;
    Ref<ui::Image> card;  ///< Takes the colour of the rarity.
    Ref<ui::Text> priceText;
    Ref<Object> lockView;    ///< Shown while the item is not owned.
    Ref<Object> tickChoose;  ///< Shown while it is equipped.
    Ref<Object> highLight;   ///< Shown while it is the previewed one.
    AudioClip soundClick;

    void SetData(const ShopItemConfig* config);

protected:
    void Start() override;

private:
    void OnClick();
    void UpdateTick();

    const ShopShelf& _shelf;
    const ShopItemConfig* _config = nullptr;
};

}  // namespace game
