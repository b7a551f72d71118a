#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutSine, OutBack };

/// Maps progress in 0..1 onto the curve; `OutBack` leaves that range on the way.
float Eased(Ease ease, float t);

}  // namespace engine
