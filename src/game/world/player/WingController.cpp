/*
 * Swaps the worn wing model for the selected one, at Start and again on each wing event. The old
 * model always goes back to the pool first, so at most one hangs on the anchor.
 */
#include "game/world/player/WingController.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"

namespace game {

void WingController::Start() {
    ShowWing();
    Subscribe<Events::UpdateActiveWingEvent>([this] { ShowWing(); });
}

void WingController::ShowWing() {
    log::Info("ShowWing");
    const auto& wings = ServiceLocator::Resolve<WingDataController>();
    const int selected = wings.GetIdSelectedWing();
    // Empties _wing before the early return below, so no despawned model stays referenced.
    if (const Ref<Object> worn = std::exchange(_wing, {})) {
        pool::Despawn(*worn);
        log::Info("ShowWing Despawn");
    }
    if (selected == -1) return log::Info("ShowWing idWingSelected = {}", selected);

    log::Info("ShowWing new wing");
    _wing = pool::Spawn(wings.GetWingConfig(selected)->prefab, {.parent = &GetObject()});
    const Vec3 angles = EulerAngles(_wing->LocalRotation());
    // Drops only the yaw: (10, 90, 5) becomes (10, 0, 5).
    _wing->SetLocalPosition({}).SetLocalRotation(Euler(angles.x, 0, angles.z));
    log::Info("ShowWing new wing end");
}

}  // namespace game
