/*
 * Throws a character along an arc, stuns it and puts it back on the navigation mesh, and fades its
 * animator between states. One flag covers the flight and another the stun, and while either is
 * set a new throw is refused. The agent is off throughout, so the routine alone sets the position.
 */
#include "game/world/npc/Opponent.h"

#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float kGroundProbeLift = 2;
constexpr float kGroundProbeLength = 5;

/// The point itself when there is no ground close under it.
Vec3 OnGround(Vec3 point) {
    // The ray starts 2 above the point and is 5 long, so a point at height 10 finds ground between
    // 7 and 12.
    const auto hit = physics::Raycast({point + kUp * kGroundProbeLift, -kUp}, kGroundProbeLength);
    return hit ? Vec3(point.x, hit->point.y, point.z) : point;
}

}  // namespace

void Opponent::OnCreate() {
    agent = Get<NavAgent>();
    _animator = GetObject().GetInChildren<Animator>();
    _idleHash = Animator::StringToHash("Idle");
    _walkHash = Animator::StringToHash("Walk");
    _attackHash = Animator::StringToHash("Attack");
}

void Opponent::FadeTo(int stateHash, float seconds) {
    if (_animator) FadeInto(*_animator, stateHash, seconds);
}

void Opponent::PlayHitEffect() {
    if (hitVfx) PlayHitVfx(*hitVfx, *attackPoint);
}

void Opponent::Knockback(Vec3 direction, float force) {
    if (_isKnockback || _isStunned) return;
    OnKnockback();
    StartRoutine(FlyAndRecover(Normalized(Flat(direction)) * force));
}

Routine Opponent::FlyAndRecover(Vec3 throwVector) {
    _isKnockback = true;
    agent->SetEnabled(false);
    const Vec3 start = OnGround(Position());
    for (float elapsed = 0; elapsed < knockbackTime;) {
        elapsed += Time::Delta();
        // The clamp makes the last step end exactly at the full distance, however long the frame
        // was.
        const float t = Clamp01(elapsed / knockbackTime);
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway. With an `arcHeight` of 10 the lift
        // is 7.5 at a quarter of the time, 10 at half and 0 at the end.
        GetObject().SetPosition(start + throwVector * t + kUp * (4 * arcHeight * t * (1 - t)));
        co_await NextFrame();
    }
    GetObject().SetPosition(OnGround(Position()));
    _isStunned = true;
    _isKnockback = false;

    co_await Seconds(stunTime);
    agent->SetEnabled(true);
    RejoinNavMesh(start);
    // Cleared before the hook, because the rival's override switches state, which is ignored
    // during a stun.
    _isStunned = false;
    OnStunEnd();
}

void Opponent::RejoinNavMesh(Vec3 takeOff) {
    // The arc passes through walls, and may end on a patch of mesh from which there is no way back.
    const nav::Path way = nav::FindPath(takeOff, Position());
    // Lands where the path from the take-off ends, or at the take-off itself when there is no
    // path.
    agent->Warp(way.corners.empty() ? takeOff : way.corners.back());
}

void PlayHitVfx(ParticleSystem& hitVfx, const Object& attackPoint) {
    hitVfx.GetObject().SetParent(nullptr);
    hitVfx.GetObject().SetPosition(attackPoint.Position());
    hitVfx.Play();
}

bool FadeInto(Animator& animator, int stateHash, float seconds) {
    // Callers may ask for the same state every frame, and without this test the fade would begin
    // again each time.
    if (!animator.HasState(stateHash) || animator.CurrentStateHash() == stateHash) return false;
    animator.CrossFade(stateHash, seconds);
    return true;
}

}  // namespace game
