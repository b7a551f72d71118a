/*
 * Shows one gear model at a time by hiding them all before the chosen one is switched on. Start
 * listens for the gear event and looks up the selected id when it comes.
 */
#include "game/world/player/PlayerUseGear.h"

#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"

namespace game {

void PlayerUseGear::Start() {
    gears.at(0)->Parent()->SetActive(true);
    if (!_gearCurrent) _gearCurrent = gears[0];
    Subscribe<Events::UseGearEvent>(
        [this] { ActivateGear(ServiceLocator::Resolve<GearDataController>().GetIdSelectedGear()); });
}

void PlayerUseGear::OnDestroy() {
    // The anchor belongs to the body, and outlives a skin that is destroyed by itself.
    if (rootModel && rootModel->IsUnder(GetObject()) && GetObject().Parent()) {
        rootModel->SetParent(GetObject().Parent());
    }
}

void PlayerUseGear::ActivateGear(int indexGear) {
    DeactivateGear();
    if (indexGear == -1) return;
    // Id 3 picks gears[2]; an id of 0 or one past the list makes at() throw.
    _gearCurrent = gears.at(indexGear - 1);
    _gearCurrent->SetActive(true);
}

void PlayerUseGear::DeactivateGear() {
    for (const auto& gear : gears) gear->SetActive(false);
}

}  // namespace game
