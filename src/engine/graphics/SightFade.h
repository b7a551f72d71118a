#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The opacity of what is seen through, since it stands between a following camera and what it follows.
inline constexpr float kSeenThrough = 0.5f;
/// What comes within this of what a following camera looks at stays whole, such as what the followed figure holds.
inline constexpr float kClearOfFocus = 2.5f;
/// What comes this near the line of sight of a following camera is in its way: half the width of a figure, and some.
inline constexpr float kReachOfSight = 2;

/// Scenery and large figures in the way are seen through a round hole instead, which shows the figure whose head a
/// following camera looks at and little else. The hole is this wide around a point this far under the focus, and leaves
/// what lies under the figure's feet, such as the floor, and what lies farther across the ground than the focus.
inline constexpr float kSightHoleRadius = 5.f;
inline constexpr float kSightHoleUnderFocus = 2.6f;
inline constexpr float kFeetUnderFocus = 5.3f;
/// How far under the focus lie the points of the followed body, its head and its middle, that what stands before it
/// hides.
inline constexpr std::array kFollowedBodyUnderFocus{0.f, kSightHoleUnderFocus};

/// The opacity of one thing that may come between a following camera and what it follows, eased towards
/// `kSeenThrough` and back over a moment of real time, so that it does not blink as the camera turns past it.
class SightFade {
public:
    /// The opacity to draw with. It moves by the real time since it was last asked, and only at the first call of a
    /// frame, so that every picture of a frame agrees. The first call ever gives the opacity that `inSight` asks for.
    float Opacity(bool inSight);
    /// The same fade, as how far a hole is open: 0 while it is whole, 1 when it is wholly in sight.
    float Opening(bool inSight) { return (1 - Opacity(inSight)) / (1 - kSeenThrough); }

private:
    float _opacity = 1;
    int64_t _frame = -1;
    double _time = 0;  ///< Of the last move.
};

}  // namespace engine
