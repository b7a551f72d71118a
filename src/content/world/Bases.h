#pragma once

#include "game/modes/steal/StealModeManager.h"

namespace engine {
class Scenery;
}

namespace content {

using namespace engine;

/// A base's origin is the middle of its gate, on its floor. The gate faces -z and is the only way in on foot.
namespace base {

inline constexpr float kWidth = 58;
inline constexpr float kDepth = 86;
inline constexpr float kGateWidth = 20;
inline constexpr float kStorey = 21;
inline constexpr float kSpacing = 76;  ///< From one gate to the next.
inline constexpr float kSill = 0.4f;   ///< How far the floor lies above the ground.

/// Where on the ground the ground floors of the bases of `AddBases` lie, in the space of the row's parent: the scene's
/// ground is laid round them.
std::vector<Rect> GroundFloors(Vec3 playerGate, int rivals);

}  // namespace base

/// The player's base and up to four rivals', which stand on the ground alternately to its right and left along x, where
/// it is laid round their ground floors (`base::GroundFloors`), which are drawn with it (`Scenery::onGround`). Lists
/// their slots in `manager`, and gives the bases in the order of their ids. Bake the navigation mesh afterwards: the
/// closed floors and the doors are only put in place when the scene comes to life, so it reaches every slot.
std::vector<Ref<game::BaseController>> AddBases(game::StealModeManager& manager, Vec3 playerGate, int rivals);

}  // namespace content
