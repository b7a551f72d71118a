/*
 * Evaluates easing curves by formula, after pinning both ends to exactly 0 and 1.
 */
#include "engine/async/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        // At t 0.5 this is 1 - 0.25 * (1.351 - 1.702) ≈ 1.088, already past the end.
        case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    }
    return t;
}

}  // namespace engine
