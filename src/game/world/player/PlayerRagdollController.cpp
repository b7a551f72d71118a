/*
 * Turns a skin between animated and limp by switching its bodies, its colliders and its animator
 * together. A timed ragdoll runs as the StayLimp routine: it stops the animator, waits a frame,
 * frees the bodies, prepares their speeds, waits out its length, then hands the pose back and
 * calls OnRagdollEnd. LateUpdate keeps the root bone with the character meanwhile. The body and
 * collider lists are gathered in OnCreate, and the other methods work on them.
 */
#include "game/world/player/PlayerRagdollController.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr float kLimbNudge = 0.3f;
constexpr float kTumbleSeconds = 1.2f;  ///< The limbs fly freely for this long; then the damping brings them to rest.
constexpr float kTumbleDamping = 0.8f;
constexpr float kTumbleSlant = 0.6f;  ///< How much of a cartwheel the backward somersault may have.

}  // namespace

void PlayerRagdollController::OnCreate() {
    _animator = Get<Animator>();
    _bodies = GetObject().GetAllInChildren<RigidBody>(Inactive::Include);
    std::erase_if(_bodies, [this](const auto& body) { return itemRoot && body->GetObject().IsUnder(*itemRoot); });
    _colliders = GetObject().GetAllInChildren<Collider>(Inactive::Include);
    // Colliders on the model's own object are left out, so SetRagdollImmediate never switches
    // them.
    std::erase_if(_colliders, [this](const auto& collider) { return &collider->GetObject() == &GetObject(); });
    if (ragdollRootBone) _rootBoneRest = GetObject().ToLocal(ragdollRootBone->Position());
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
    // A routine that is replaced here doesn't reach its end, so OnRagdollEnd is called for the
    // last one only.
    _limp.Replace(StartRoutine(StayLimp(seconds)));
    AddForce(force);
}

Routine PlayerRagdollController::StayLimp(float seconds) {
    _isRagdollActive = true;
    _animator->SetEnabled(false);
    co_await NextFrame();
    SetRagdollImmediate(true);
    FixRagdoll();
    // Comes after FixRagdoll, which would otherwise cap the speeds given by the tumble and
    // overwrite its lighter damping.
    if (tumbleSpeed > 0) Tumble();
    co_await Seconds(seconds);
    // Reads the pose of the root bone, so it has to come before the animator is switched on again.
    if (getUpSeconds > 0) GetUp();
    DisableRagdoll();
    if (OnRagdollEnd) OnRagdollEnd();
}

void PlayerRagdollController::Tumble() {
    // Normalizing keeps the rate at tumbleSpeed whatever the slant: at 360 with a slant of 0.6,
    // about 309 go round the right axis and 185 round the forward one.
    const Vec3 spin =
        Normalized(GetObject().Forward() * Rng().Float(-kTumbleSlant, kTumbleSlant) - GetObject().Right()) *
        tumbleSpeed;
    for (const auto& body : _bodies) {
        const Vec3 arm = body->Require<Collider>().WorldBounds().Centre() - ragdollRootBone->Position();
        body->angularVelocity = spin;
        // Each limb also gets the speed it would have on a rigid body turning about the root bone.
        // At 180 degrees a second, a limb 0.5 away at a right angle to the axis gains about 1.57
        // units a second.
        body->velocity += glm::cross(spin * Radians(1), arm);
    }
    SetDamping(kTumbleDamping, kTumbleDamping);
    _settling.Replace(After(kTumbleSeconds, [this] { SetDamping(linearDamping, angularDamping); }));
}

void PlayerRagdollController::SetDamping(float linear, float angular) {
    for (const auto& body : _bodies) {
        body->linearDamping = linear;
        body->angularDamping = angular;
    }
}

/// The animator takes over at once, so the whole model is laid where the trunk lies, and swung up from there.
void PlayerRagdollController::GetUp() {
    Object& model = GetObject();
    const Quat lying = ragdollRootBone->Rotation();
    // Works back from the bone to the model's origin by turning the rest offset with the trunk.
    const Vec3 feet = ragdollRootBone->Position() - lying * _rootBoneRest;
    model.SetPosition(feet).SetRotation(lying);
    tween::LocalMove(model, {}, getUpSeconds);
    tween::LocalRotate(model, kNoRotation, getUpSeconds);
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
    SetDamping(linearDamping, angularDamping);
    for (const auto& body : _bodies) {
        body->mass = ragdollMass;
        for (int axis = 0; axis < 3; ++axis) body->velocity[axis] += Rng().Float(-kLimbNudge, kLimbNudge);
        // Caps the length and keeps the direction: with a limit of 4, a speed of 6 becomes 4 and a
        // speed of 2 stays.
        body->velocity = MoveTowards(Vec3(0), body->velocity, maxVelocity);
    }
}

}  // namespace game
