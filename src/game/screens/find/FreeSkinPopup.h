#pragma once

#include "engine/ui/Fwd.h"
#include "game/screens/find/FreeOfferPopup.h"

namespace game {

struct ShopItemConfig;

/// Offers a skin, to own and to wear at once. Its content is the skin's ID.
class FreeSkinPopup : public FreeOfferPopup<int> {
public:
    static constexpr const char* kName = GameConstants::POPUP_FREE_SKIN_NAME;

    FreeSkinPopup() : FreeOfferPopup("free_skin_popup") {}

    Ref<ui::Image> icon;
    Ref<ui::Text> nameText;

    void UpdateContent(int skinId) override;
    void OnClaim();

private:
    void Grant() override;

    const ShopItemConfig* _skin = nullptr;
};

}  // namespace game
