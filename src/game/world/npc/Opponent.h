#pragma once

#include "game/world/Fwd.h"

namespace game {

/// A character on the layer `kNpc` that the player's attack can throw back: a rival or a bot. Its object has a
/// navigation agent, which is off from the start of a knockback to the end of the stun that follows, and an animator.
class Opponent : public Component {
public:
    float knockbackTime = 0.3f;  ///< Seconds in the air.
    float stunTime = 0.4f;       ///< Seconds on the ground afterwards.
    float arcHeight = 10;
    Ref<ParticleSystem> hitVfx;
    Ref<Object> attackPoint;
    Ref<NavAgent> agent;  ///< Looked up at creation.

    /// `force` is the distance thrown; `direction` may have any length. Ignored until the last stun is over.
    void Knockback(Vec3 direction, float force);
    bool IsKnockback() const { return _isKnockback; }
    bool IsStunned() const { return _isStunned; }

    // Each does nothing when the animator plays that state already, or has none of that name.
    void PlayIdle() { FadeTo(_idleHash, 0.2f); }
    void PlayWalk() { FadeTo(_walkHash, 0.15f); }
    void PlayAttack() { FadeTo(_attackHash, 0.1f); }
    /// Plays `hitVfx`, if there is one.
    void PlayHitEffect();

protected:
    static constexpr float kHitForce = 150;  ///< Of its blow on the player.
    static constexpr float kWindUp = 0.5f;   ///< Real seconds from the start of the swing to the blow.

    void OnCreate() override;
    /// It is about to leave the ground.
    virtual void OnKnockback() {}
    /// It stands on the navigation mesh again, with its agent on.
    virtual void OnStunEnd() {}

    Ref<Animator> _animator;

private:
    void FadeTo(int stateHash, float seconds);
    Routine FlyAndRecover(Vec3 throwVector);
    void RejoinNavMesh(Vec3 takeOff);

    int _idleHash = 0, _walkHash = 0, _attackHash = 0;  ///< Of the animator's states, taken at creation.
    bool _isKnockback = false;
    bool _isStunned = false;
};

/// Plays anyone's hit effect at their attack point, and leaves it there while they move on.
void PlayHitVfx(ParticleSystem& hitVfx, const Object& attackPoint);

/// Cross-fades the first layer to a state that the animator has and is not playing. Says whether it did.
bool FadeInto(Animator& animator, int stateHash, float seconds);

}  // namespace game
