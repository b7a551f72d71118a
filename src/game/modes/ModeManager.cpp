/*
 * Keeps the running mode's manager in a slot of the run and drives the guide line. Guide asks a
 * finder for a target again and again, and PointAt records it in the tutorial and has the line
 * drawn.
 */
#include "game/modes/ModeManager.h"

#include "game/world/tutorial/LineDirectionSystem.h"
#include "game/world/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr float kGuideSeconds = 5;

}  // namespace

Ref<ModeManager> ModeManager::Current() {
    return RunLocal<Ref<ModeManager>>();
}

void ModeManager::OnEnable() {
    RunLocal<Ref<ModeManager>>() = this;
}

void ModeManager::PointAt(Object* target) const {
    if (!target || !_tutorial->player) return;
    _tutorial->targetPlace = target;
    LineDirectionSystem::Instance()->Show(*_tutorial->player, *target);
}

Routine ModeManager::Guide(float firstWait, std::function<Object*(Vec3)> findTarget) {
    if (firstWait > 0) co_await Seconds(firstWait);
    // Checked again after each wait, so a second kind collected in between ends the guide.
    while (KindsCollected() <= 1 && _tutorial->player) {
        PointAt(findTarget(_tutorial->player->Position()));
        co_await Seconds(kGuideSeconds);
    }
}

}  // namespace game
