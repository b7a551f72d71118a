#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Lets a skin go limp for a while. The length of a ragdoll is the length of the player's stun.
class PlayerRagdollController : public Component {
public:
    Ref<Object> ragdollRootBone;
    Ref<Object> characterRoot;  ///< The player's body, which the limp model stays with.
    Ref<Object> itemRoot;       ///< Held items, whose bodies stay out of the ragdoll.
    float rootLift = 0;         ///< Height of the root bone above the body's feet while limp.
    float ragdollMass = 8;
    float linearDamping = 2;
    float angularDamping = 2;
    float maxVelocity = 4;
    float tumbleSpeed = 0;               ///< Degrees a second of the somersault with which it begins.
    float getUpSeconds = 0;              ///< The model swings upright for this long after a timed ragdoll.
    float duration = 4;                  ///< Seconds of game time.
    std::function<void()> OnRagdollEnd;  ///< Called when a timed ragdoll has run its length.

    bool IsRagdollActive() const { return _isRagdollActive; }
    Ref<Object> RagdollRootBone() const { return ragdollRootBone; }
    void SetCharacterRoot(Object& root) { characterRoot = root; }

    /// Starts a ragdoll of `duration`, in place of a running one, or ends it at once.
    void SetRagdoll(bool enable);
    void EnableRagdoll(float seconds, Vec3 force);
    void DisableRagdoll();
    /// Frees or fixes the bodies, and nothing else.
    void SetRagdollImmediate(bool enable);
    /// Gives the bodies their weight and a small random nudge.
    void FixRagdoll();
    /// The limp model follows the body, which takes the push; the limbs take none.
    void AddForce(Vec3 /*force*/) {}

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Routine StayLimp(float seconds);
    void Tumble();
    void GetUp();
    void SetDamping(float linear, float angular);

    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    Ref<Animator> _animator;
    Vec3 _rootBoneRest{};  ///< In the model's space.
    Handle _limp, _settling;
    bool _isRagdollActive = false;
};

}  // namespace game
