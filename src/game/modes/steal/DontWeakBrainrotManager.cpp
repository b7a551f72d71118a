/*
 * Both answers come from the play area's floor: its children are searched for the nearest brainrot
 * that is not kidnapped, and the floor itself is the hunting ground for any thief speed.
 */
#include "game/modes/steal/DontWeakBrainrotManager.h"

#include "game/world/Nearest.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/brainrot/BrainRootController.h"

namespace game {

Object* DontWeakBrainrotManager::NearestBrainrot(Vec3 from) const {
    return Nearest(playAreaController->floor->Children(), from, [](const Object& child) {
        const auto* brainrot = child.Get<BrainRootController>();
        return brainrot && !brainrot->IsKidNapped();
    });
}

Object* DontWeakBrainrotManager::HuntingGround(float) const {
    return playAreaController->floor.Get();
}

}  // namespace game
