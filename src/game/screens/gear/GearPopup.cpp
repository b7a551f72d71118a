/*
 * Lists the gear configs from the GearDataController each time the popup starts to show, and
 * requests an interstitial once it is hidden.
 */
#include "game/screens/gear/GearPopup.h"

#include "engine/ui/Button.h"
#include "game/core/ListExt.h"
#include "game/data/OwnedItemServices.h"
#include "game/monetization/Extensions.h"

namespace game {

void GearPopup::Start() {
    closeButton->onPointerUp.Connect(*this, &GearPopup::Hide);
}

void GearPopup::OnShowStart() {
    List(ListExt::Pointers<GearConfig>(ServiceLocator::Resolve<GearDataController>().GetGearDatas()));
}

void GearPopup::OnHide() {
    Extensions::ShowInterstitial(*this, "gear_popup");
}

}  // namespace game
