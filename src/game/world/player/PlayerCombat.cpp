/*
 * Runs the player's attack, shield and stun. An attack is a trigger and two timers, one that lands
 * the hit and one that allows the next swing. A running shield makes ApplyKnockback do nothing;
 * otherwise it sets `_knockbackVelocity` and starts a stun, which lasts until EndStun is called.
 * GetSweptAway joins these to the drop and the respawn.
 */
#include "engine/core/Log.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Utilities.h"
#include "game/world/GameController.h"
#include "game/world/npc/Opponent.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/PlayerRagdollController.h"
#include "game/world/player/PlayerUseGear.h"
#include "game/world/player/RunkitInputs.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kAttackSeconds = 1;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kAttackReach = 5;  ///< Around the gear.
constexpr float kWaveForce = 150;

}  // namespace

void ThirdPersonController::HandleAttackInput() {
    if (!_input->sprint || _isAttacking || _isStunned) return;
    _animator->SetTrigger(_animIDAttack);
    _isAttacking = true;
    // The hit lands halfway through this lock, so one swing is over before another can begin.
    After(kAttackSeconds, [this] { _isAttacking = false; });
    After(
        kWindUpSeconds, [this] { LandHit(); }, Clock::Real);
}

void ThirdPersonController::LandHit() {
    if (hitVfx) PlayHitVfx(*hitVfx, *attackPoint);
    _playerSound->SoundHit();
    const Ref<Object> gear = _gear ? _gear->GearCurrent() : nullptr;
    const auto* attack = gear ? gear->Get<PlayerAttack>() : nullptr;
    // Bare hands, or gear without a PlayerAttack, still give the effect and the sound but hit
    // nobody.
    if (!attack) return;
    const physics::Filter opponents{{layers::kNpc}, physics::Triggers::Include};
    for (Collider* collider : physics::OverlapSphere(gear->Position(), kAttackReach, opponents)) {
        if (auto* opponent = collider->Get<Opponent>()) {
            // The reach is measured around the gear, but opponents are thrown away from the
            // player's body.
            opponent->Knockback(collider->Position() - Position(), static_cast<float>(attack->damage));
        }
    }
}

void ThirdPersonController::UseShield(int timeUseShield) {
    // Stops the countdown of an earlier shield; two running at once would use up the new time
    // twice as fast.
    OffShield();
    _timeUseShield = timeUseShield;
    _playerShieldVfx->PlayParticles(true);
    _shieldCountdown = Repeat(1, 1, [this] { CountDownUseShield(); });
}

void ThirdPersonController::CountDownUseShield() {
    // From 3, three ticks count down to 0 and the fourth takes the look of the shield away.
    if (_timeUseShield > 0) {
        --_timeUseShield;
    } else {
        OffShield();
    }
}

void ThirdPersonController::OffShield() {
    _playerShieldVfx->PlayParticles(false);
    _shieldCountdown.Stop();
}

void ThirdPersonController::ApplyKnockback(Vec3 hitDir, float force) {
    if (_timeUseShield > 0) return;
    const Vec3 direction = Normalized(hitDir) + kUp * liftIntensity + GetObject().Right() * curveIntensity;
    // Normalizing again keeps the speed equal to `force`, however much lift and curve were mixed
    // in. With a lift of 1 and no curve, a level hit throws the player up at 45 degrees.
    _knockbackVelocity = Normalized(direction) * force;
    StartStun();
    Extensions::VibrateMedium();
    _playerSound->SoundHit();
}

void ThirdPersonController::StartStun() {
    log::Info("Stun start");
    _isStunned = true;
    if (movementScript) movementScript->SetEnabled(false);
    _ragdoll->SetRagdoll(true);
    // The slowdown ends with the stun's start, even if the load is not dropped.
    ResetMoveSpeed();
}

void ThirdPersonController::EndStun() {
    log::Info("Stun End");
    _isStunned = false;
    if (movementScript) movementScript->SetEnabled(true);
    _ragdoll->SetRagdoll(false);
}

Task<> ThirdPersonController::GetSweptAway(Ref<Object> wave) {
    // An offer that opens holds game time still, so the player can buy the shield before the wave tells.
    GameController::Instance()->ActivePopupProtect();
    co_await Seconds(0.1f);
    // Tested after the wait, so that a shield bought in the meantime counts.
    if (_timeUseShield > 0) co_return;
    DropBrainRoot();
    ApplyKnockback(wave ? Position() - wave->Position() : Vec3(0), kWaveForce);
    co_await Seconds(1);
    ReSpawn();
}

}  // namespace game
