#pragma once

#include <cstdint>

namespace engine {

/// The opacity of what is seen through, since it stands between a following camera and what it follows.
inline constexpr float kSeenThrough = 0.35f;
/// What comes within this of what a following camera looks at stays whole, such as what the followed figure holds.
inline constexpr float kClearOfFocus = 2.5f;

/// The opacity of one thing that may come between a following camera and what it follows, eased towards
/// `kSeenThrough` and back over a moment of real time, so that it does not blink as the camera turns past it.
class SightFade {
public:
    /// The opacity to draw with. It moves by the real time since it was last asked, and only at the first call of a
    /// frame, so that every picture of a frame agrees. The first call ever gives the opacity that `inSight` asks for.
    float Opacity(bool inSight);

private:
    float _opacity = 1;
    int64_t _frame = -1;
    double _time = 0;  ///< Of the last move.
};

}  // namespace engine
