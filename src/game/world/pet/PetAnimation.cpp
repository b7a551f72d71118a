/*
 * Builds each frame's rotation from the starting one, so rounding errors do not pile up.
 */
#include "game/world/pet/PetAnimation.h"

namespace game {

void PetAnimation::Update() {
    _currentAngle += Time::RealDelta() * rotateSpeed * _direction;
    if (std::abs(_currentAngle) >= maxAngle) {
        if (autoReverse) _direction = -_direction;
        // Without this, a long frame that ended at 40 with a limit of 30 could still be outside
        // after the next step, and would reverse again.
        _currentAngle = std::clamp(_currentAngle, -maxAngle, maxAngle);
    }
    const Vec3 axis = rotateAxis == Axis::X ? kRight : rotateAxis == Axis::Y ? kUp : kForward;
    GetObject().SetLocalRotation(_startRot * AngleAxis(_currentAngle, axis));
}

}  // namespace game
