/*
 * Drives hop and sway from one sine of real time, each half wave being one hop.
 */
#include "game/screens/loading/MarchingIcon.h"

namespace game {

void MarchingIcon::Update() {
    const auto swing = static_cast<float>(std::sin((Time::Now(Clock::Real) * hopsPerSecond + phase) * kPi));
    GetObject().SetLocalPosition({0, height * std::abs(swing), 0}).SetLocalRotation(Euler(0, 0, sway * swing));
}

}  // namespace game
