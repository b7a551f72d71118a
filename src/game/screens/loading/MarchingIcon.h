#pragma once

#include "engine/scene/Component.h"

namespace game {

using namespace engine;

/// Makes a picture on a canvas hop and sway on the spot, in real time.
class MarchingIcon : public Component {
public:
    float height = 34;  ///< Canvas units.
    float sway = 5;     ///< Degrees to either side.
    float hopsPerSecond = 1.6f;
    float phase = 0;  ///< In hops; neighbours that differ make a wave.

protected:
    void Update() override;
};

}  // namespace game
