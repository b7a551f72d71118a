#pragma once

#include "content/world/Bases.h"
#include "engine/core/Bounds.h"

/// The plan of the main mode's map. From +z to -z: the row of bases, the street, and the fenced play area.
/// Rectangles are in (x, z).
namespace content::steal {

inline constexpr float kMiddle = -142.35f;  ///< The x of the player's gate and of the play area's centre.
inline constexpr float kGround = 4.9f - base::kSill;
inline constexpr float kGateLine = 58;
inline constexpr float kPlayAreaLine = 14;  ///< The boss does not follow the player beyond it.

/// A place on the ground, `x` from the middle.
inline Vec3 At(float x, float z) {
    return {kMiddle + x, kGround, z};
}
inline Rect Area(float left, float far, float right, float near) {
    return {{kMiddle + left, far}, {kMiddle + right, near}};
}

/// The middle of the player's gate, on the floor of the base; the rivals' bases stand beside it.
inline const Vec3 kPlayerGate = At(0, kGateLine) + kUp * base::kSill;
inline constexpr int kRivalBases = 4;

inline constexpr float kTownHalfWidth = 190;
inline constexpr float kTownBack = kGateLine + base::kDepth + 8;
inline constexpr float kArenaHalfWidth = 100;
inline constexpr float kArenaEnd = -136;

/// All that can be reached.
inline const Bounds kRoom{At(-kTownHalfWidth, kArenaEnd) - kUp * 20.f, At(kTownHalfWidth, kTownBack) + kUp * 110.f};

}  // namespace content::steal
