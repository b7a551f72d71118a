#pragma once

#include "game/world/npc/NpcController.h"

namespace content {

using namespace engine;

enum class RivalJob { None, Chaser, BaseThief, AreaThief };

struct RivalSettings {
    Vec3 position{};
    int idBase = 1;  ///< From 1. It also chooses the model.
    RivalJob job = RivalJob::None;
    float speed = 16;  ///< The escape mode draws its own.
};

game::NpcController& AddRival(const RivalSettings& settings);

/// The rectangle in which all rivals patrol, by two opposite corners on the ground.
void AddPatrolArea(Vec3 a, Vec3 b);

/// The boss, with a bed on `position` whose foot is toward +z. Add it before the navigation mesh is baked.
void AddBoss(Vec3 position);

}  // namespace content
