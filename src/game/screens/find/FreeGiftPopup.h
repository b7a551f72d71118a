#pragma once

#include <array>
#include <variant>

#include "engine/core/Sprite.h"
#include "engine/ui/Fwd.h"
#include "game/modes/find/BoosterType.h"
#include "game/screens/find/FreeOfferPopup.h"

namespace game {

/// Offers one of the two boosters, drawn at random.
class FreeGiftPopup : public FreeOfferPopup<std::monostate> {
public:
    static constexpr const char* kName = GameConstants::POPUP_FREE_GIFT_NAME;

    FreeGiftPopup() : FreeOfferPopup("find_mode_free_gift_popup") {}

    Ref<ui::Image> boostIcon;
    Ref<ui::Text> txtBoostName;
    std::array<Sprite, 2> icons;  ///< The jetpack's, then auto-find's.

    void UpdateContent(std::monostate) override;
    void UsingBoost() { Claim(); }

private:
    void Grant() override;

    BoosterType _boosterType = BoosterType::AutoFind;
};

}  // namespace game
