/*
 * Opens the speed shop when the player stands in the trigger, with inArea as the latch that makes
 * it once a visit. Leaving releases the latch after a delay.
 */
#include "game/modes/escape/SpeedUpgradesNPC.h"

#include "engine/physics/Collider.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/monetization/TrackingHandle.h"
#include "game/screens/speed/SpeedUpgradesPopup.h"

namespace game {
namespace {

constexpr float kShopLeaveSeconds = 1;

}  // namespace

void SpeedUpgradesNPC::OnTriggerStay(Collider& other) {
    // The trigger keeps reporting while the player stays, so without inArea the shop would reopen
    // as soon as it was closed.
    if (!other.HasTag(tags::kPlayer) || inArea || IsPopupShowing(SpeedUpgradesPopup::kName)) return;
    TrackingHandle::SendEvent("speed_upgrade_area");
    EscapeTsunamiForBrainrotsManager::Instance()->PlayTriggerAreaSound();
    inArea = true;
    if (auto* popup = OpenPopup<SpeedUpgradesPopup>()) popup->UpdateContent({});
}

void SpeedUpgradesNPC::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::kPlayer) || !inArea || _leaving.IsRunning()) return;
    const auto leave = [this] { inArea = false; };
    // Counted in real time, so a halt of game time does not hold it up.
    _leaving = After(kShopLeaveSeconds, leave, Clock::Real);
}

}  // namespace game
