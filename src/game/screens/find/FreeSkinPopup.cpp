/*
 * Looks up the offered skin, shows it, and after the ad unlocks it, selects it and refreshes the
 * player.
 */
#include "game/screens/find/FreeSkinPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/GameController.h"

namespace game {

void FreeSkinPopup::UpdateContent(int skinId) {
    data = skinId;
    // IDs count from 1 and the lookup from 0, so skin 5 is entry 4.
    _skin = ServiceLocator::Resolve<SkinShopDataController>().GetSkinShopConfig(skinId - 1);
    if (!_skin) return;
    icon->sprite = _skin->icon;
    nameText->text = _skin->name;
}

void FreeSkinPopup::OnClaim() {
    // Without a known skin no ad starts, so Grant can rely on the pointer.
    if (_skin) Claim();
}

void FreeSkinPopup::Grant() {
    auto& skins = ServiceLocator::Resolve<SkinShopDataController>();
    skins.OnUnlockNewSkinShop(_skin->ID);
    skins.SetIdSelectedSkinShop(_skin->ID - 1);
    bus::Publish(Events::UpdateTickSkinShopItem{_skin});
    // Comes last, after the new selection has been stored.
    GameController::Instance()->ChangeSkinPlayer();
}

}  // namespace game
