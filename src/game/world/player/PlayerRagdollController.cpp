#include "game/world/player/PlayerRagdollController.h"

#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr float kLimbNudge = 0.3f;

}  // namespace

void PlayerRagdollController::OnCreate() {
    _animator = Get<Animator>();
    _bodies = GetObject().GetAllInChildren<RigidBody>(Inactive::Include);
    std::erase_if(_bodies, [this](const auto& body) { return itemRoot && body->GetObject().IsUnder(*itemRoot); });
    _colliders = GetObject().GetAllInChildren<Collider>(Inactive::Include);
    std::erase_if(_colliders, [this](const auto& collider) { return &collider->GetObject() == &GetObject(); });
    SetRagdollImmediate(false);
}

void PlayerRagdollController::LateUpdate() {
    if (_isRagdollActive && ragdollRootBone && characterRoot) {
        ragdollRootBone->SetPosition(characterRoot->Position() + kUp * rootLift);
    }
}

void PlayerRagdollController::SetRagdoll(bool enable) {
    if (enable) {
        EnableRagdoll(duration, {});
    } else {
        DisableRagdoll();
    }
}

void PlayerRagdollController::EnableRagdoll(float seconds, Vec3 force) {
    _limp.Replace(StartRoutine(StayLimp(seconds)));
    AddForce(force);
}

Routine PlayerRagdollController::StayLimp(float seconds) {
    _isRagdollActive = true;
    _animator->SetEnabled(false);
    co_await NextFrame();
    SetRagdollImmediate(true);
    FixRagdoll();
    co_await Seconds(seconds);
    DisableRagdoll();
    if (OnRagdollEnd) OnRagdollEnd();
}

void PlayerRagdollController::DisableRagdoll() {
    SetRagdollImmediate(false);
    _animator->SetEnabled(true);
    _limp.Stop();
    _isRagdollActive = false;
}

void PlayerRagdollController::SetRagdollImmediate(bool enable) {
    for (const auto& body : _bodies) {
        body->isKinematic = !enable;
        if (!enable) body->velocity = body->angularVelocity = {};
    }
    for (const auto& collider : _colliders) collider->SetEnabled(enable);
}

void PlayerRagdollController::FixRagdoll() {
    for (const auto& body : _bodies) {
        body->mass = ragdollMass;
        body->linearDamping = linearDamping;
        body->angularDamping = angularDamping;
        for (int axis = 0; axis < 3; ++axis) body->velocity[axis] += Rng().Float(-kLimbNudge, kLimbNudge);
        body->velocity = MoveTowards(Vec3(0), body->velocity, maxVelocity);
    }
}

}  // namespace game
