#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Swings a model about one of its own axes, in real time.
class PetAnimation : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis rotateAxis = Axis::Y;
    float rotateSpeed = 50;   ///< Degrees a second.
    float maxAngle = 30;      ///< To either side.
    bool autoReverse = true;  ///< Otherwise it stops at the end of its first swing.

protected:
    void Start() override { _startRot = GetObject().LocalRotation(); }
    void Update() override;

private:
    float _direction = 1;
    float _currentAngle = 0;
    Quat _startRot = kNoRotation;
};

}  // namespace game
