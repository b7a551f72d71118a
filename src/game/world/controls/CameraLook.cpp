#include "game/world/controls/CameraLook.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "game/world/controls/FixedTouchField.h"
#include "game/world/player/RunkitInputs.h"

namespace game {
namespace {

constexpr float kPivotLift = 1.5f;
constexpr float kCameraRadius = 0.2f;

}  // namespace

void OrbitCamera::SetRotateCam(Vec2 rotateCam) {
    _rotX = rotateCam.x;
    _rotY = rotateCam.y;
}

void OrbitCamera::Orbit(Vec2 turn, Vec3& velocity) {
    if (!target) return;
    _rotX += turn.x;
    _rotY = std::clamp(_rotY - turn.y, minY, maxY);

    const Vec3 pivot = target->Position() + kUp * kPivotLift;
    Vec3 desired = target->Position() + Euler(_rotY, _rotX, 0) * offset;
    const Ray outward{pivot, Normalized(desired - pivot)};
    if (const auto wall = physics::SphereCast(outward, kCameraRadius, Distance(pivot, desired), {roomLayers})) {
        desired = outward.At(std::max(wall->distance, std::min(nearestInRoom, Distance(pivot, desired))));
    }
    if (const auto wall = physics::SphereCast(outward, kCameraRadius, Distance(pivot, desired), {collisionLayers})) {
        desired = wall->point + wall->normal * collisionOffset;
    }

    _currentPosition = SmoothDamp(_currentPosition, desired, velocity, 1 / smoothSpeed, Time::RealDelta());
    GetObject().SetPosition(_currentPosition).LookAt(pivot);
    if (auto* camera = Get<Camera>()) camera->focus = pivot;
}

void CameraLook::Start() {
    _currentPosition = Position();
    if (target) SetRotateCam({target->Yaw(), startPitch});
}

void CameraLook::LateUpdate() {
    Vec3 atRest{};
    Orbit(fixedTouchField ? fixedTouchField->TouchDist * sensitivity : Vec2(0), atRest);
}

CameraLookInput::CameraLookInput() {
    offset = {0, 1.5f, -4};
    smoothSpeed = 10;
}

void CameraLookInput::OnCreate() {
    _lookInput = Normalized(controls->look);
}

void CameraLookInput::LateUpdate() {
    Orbit(_lookInput * sensitivity * Time::Delta() * 100.f, _smoothVelocity);
}

}  // namespace game
