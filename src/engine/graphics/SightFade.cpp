/*
 * Eases one opacity by elapsed real time, at most once per frame; later calls within a frame get
 * the stored value.
 */
#include "engine/graphics/SightFade.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

float SightFade::Opacity(bool inSight) {
    constexpr float kFadeSeconds = 0.2f;
    const int64_t last = std::exchange(_frame, Time::Frame());
    if (last == _frame) return _opacity;
    const double now = Time::Now(Clock::Real);
    const double since = now - std::exchange(_time, now);
    // What was never drawn before is drawn as it stands.
    const float step = last < 0 ? 1 : static_cast<float>(since) * (1 - kSeenThrough) / kFadeSeconds;
    // After 0.1 s the step is 0.25, so 1 falls to 0.75.
    _opacity = inSight ? std::max(_opacity - step, kSeenThrough) : std::min(_opacity + step, 1.f);
    return _opacity;
}

}  // namespace engine
