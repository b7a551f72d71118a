/*
 * Turns input into movement of the character controller. GroundedCheck writes `Grounded`, which
 * JumpAndGravity uses to set `_verticalVelocity`; Move adds that to the running speed, while
 * MoveClimb replaces it on a ladder. Knockback is kept in a velocity of its own, which Attack
 * applies and wears down. `_ownVelocity` is what the controller reports after a run or climb step,
 * and the next step accelerates from it.
 */
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/core/GameModeManager.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/RunkitInputs.h"
#include "game/world/player/ThirdPersonController.h"
#include "game/world/props/BounceModel.h"

namespace game {
namespace {

constexpr float kGroundHug = -2;      ///< The vertical speed that keeps a standing body on the ground.
constexpr float kSpeedWindow = 0.1f;  ///< A speed this close to its target snaps to it.
constexpr float kSlowestDrift = 0.1f;
constexpr float kFootstepSeconds = 0.3f;

bool IsTilted(Vec2 stick) {
    // Compares squares to save a root: the limit is a stick length of 0.00001.
    return LengthSquared(stick) >= 1e-10f;
}

}  // namespace

void ThirdPersonController::JumpAndGravity() {
    if (_usingJetPack) {
        Fly();
        return;
    }
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        _animator->SetBool(_animIDJump, false);
        _animator->SetBool(_animIDFreeFall, false);
        // Only a falling speed is replaced. A jump that has just begun may still touch the ground,
        // and must keep its upward speed.
        if (_verticalVelocity < 0) _verticalVelocity = kGroundHug;
        if (_input->jump && _jumpTimeoutDelta <= 0) {
            _isJumping = true;
            _input->jump = false;
            Jump();
        }
        // Counts down only on the ground and is refilled in the air, so `JumpTimeout` has to pass
        // after a landing before the next jump.
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= Time::Delta();
    } else if (_input->jump && _isClimb) {
        ExitLadder();
        Jump();
        _animator->SetBool(_animIDFreeFall, true);
        // Skips gravity for this frame, so the jump off the ladder starts at full speed.
        return;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= Time::Delta();
        // A press in mid-air is thrown away; otherwise it would be remembered and fire on landing.
        _input->jump = false;
    }
    _verticalVelocity += Gravity * Time::Delta();
}

void ThirdPersonController::Jump() {
    // The take-off speed that just reaches `JumpHeight`. `Gravity` must be negative: a height of
    // 1.2 under -15 gives the root of 36, which is 6.
    _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    _animator->SetBool(_animIDJump, true);
    _playerSound->SoundJump();
}

void ThirdPersonController::Fly() {
    if (!_controller->IsEnabled()) return;
    // Set afresh from the buttons, so gravity has no part in flight. Up wins when both are held,
    // and with neither the body hovers.
    _verticalVelocity = _input->jetpackUp ? jetpackUpSpeed : _input->jetpackDown ? -jetpackDownSpeed : 0;
    _controller->Move(kUp * _verticalVelocity * Time::Delta());
}

void ThirdPersonController::UsingJectpack() {
    _animator->SetTrigger("Flying");
    _playerSound->SoundJetpack();
    jectpackObj->SetActive(true);
    _usingJetPack = true;
    _flight.Replace(After(kJetpackFlightSeconds, [this] {
        // The buttons are cleared too, so a press held at the end does not carry over into the
        // next flight.
        _usingJetPack = _input->jetpackUp = _input->jetpackDown = false;
        jectpackObj->SetActive(false);
        _animator->ResetTrigger("Flying");
        _animator->SetTrigger("FlyDown");
    }));
}

void ThirdPersonController::OnUsingBoost(BoosterType boosterType, bool isUSing) {
    // Only the start of a boost matters here; the jetpack ends by its own timer.
    if (!isUSing) return;
    if (boosterType == BoosterType::Jectpack) {
        UsingJectpack();
    } else {
        FindTheBrainrotManager::Instance()->AutoFind();
    }
}

void ThirdPersonController::GroundedCheck() {
    const bool onFirmGround = physics::CheckSphere(Position() - kUp * GroundedOffset, GroundedRadius, {GroundLayers});
    // On the edge of a step the probe finds nothing. That counts as standing, but is no place to be revived on.
    Grounded = onFirmGround || _controller->IsGrounded();
    if (onFirmGround) _groundPos = Position();

    const bool offItsFeet = _usingJetPack || _isClimb;
    if (!offItsFeet) _animator->SetBool(_animIDGrounded, Grounded);
    if (!Grounded) {
        _inAir = true;
        // A jump has its own animation, so free fall is shown only for a body that left the ground
        // without one.
        if (!offItsFeet && !_isJumping) _animator->SetBool(_animIDFreeFall, true);
    } else if (_inAir) {
        // `_inAir` is set only off the ground, so the sound and the smoke come once for each
        // landing.
        _inAir = _isJumping = false;
        _playerSound->SoundOnLand();
        if (smokeVfx) smokeVfx->Play();
    }
}

Vec2 ThirdPersonController::Stick() const {
    // A stunned body still goes through Move, but with no input it slows to a stop.
    return _isStunned ? Vec2(0) : _input->move;
}

float ThirdPersonController::InputMagnitude() const {
    return _input->analogMovement ? Length(Stick()) : 1;
}

void ThirdPersonController::Accelerate(float current, float target, bool atOnce) {
    const float step = Time::Delta() * SpeedChangeRate;
    if (atOnce || std::abs(current - target) <= kSpeedWindow) {
        _speed = target;
    } else {
        // From 2 towards 4 with a step of 0.1 and a full stick this gives 2.2. Rounding to
        // thousandths keeps the speed tidy, and the window above ends the approach, which would
        // otherwise only creep closer.
        _speed = std::nearbyint(Lerp(current, target * InputMagnitude(), step) * 1000) / 1000;
    }
    _animationBlend = Lerp(_animationBlend, target, step);
    if (_animationBlend < 0.01f) _animationBlend = 0;
}

void ThirdPersonController::Move() {
    const Vec2 stick = Stick();
    const Ref<ModeManager> mode = ModeManager::Current();
    const float target = IsTilted(stick) ? GetCurrenSpeed() + (mode ? mode->PlayerSpeedBonus() : 0) : 0;
    Accelerate(Length(Flat(_ownVelocity)), target, GameModeManager::Instance()->IsFindMode());

    if (IsTilted(stick)) {
        // Adding the camera's yaw makes the stick relative to the view. The field keeps its value
        // when the stick is let go, so the body slows down along its last heading.
        _targetRotation = YawOf({stick.x, 0, stick.y}) + (_mainCamera ? _mainCamera->Yaw() : 0);
        GetObject().SetYaw(
            SmoothDampAngle(GetObject().Yaw(), _targetRotation, _rotationVelocity, RotationSmoothTime, Time::Delta()));
    }
    _controller->Move((YawDirection(_targetRotation) * _speed + kUp * _verticalVelocity) * Time::Delta());
    // Attack moves the controller as well but leaves this field alone, so knockback is not
    // mistaken for running speed.
    _ownVelocity = _controller->Velocity();

    const bool hovering = _usingJetPack && !Grounded;
    _animator->SetFloat(_animIDSpeed, hovering ? 0 : _animationBlend);
    _animator->SetFloat(_animIDMotionSpeed, hovering ? 1 : InputMagnitude());
}

void ThirdPersonController::MoveClimb() {
    const Vec2 stick = Stick();
    Accelerate(std::abs(_ownVelocity.y), std::abs(stick.y) > 0.01f ? ClimbSpeed : 0, false);
    // Keeps a fall or jump from before the climb from being stored up until it ends.
    _verticalVelocity = 0;
    _controller->Move(kUp * (stick.y < 0 ? -_speed : _speed) * Time::Delta());
    _ownVelocity = _controller->Velocity();
    _animator->SetBool(_animIDIsClimbing, IsTilted(stick));
    // Climbing down onto the ground lets go of the ladder.
    if (stick.y < 0 && Grounded) _isClimb = false;
}

void ThirdPersonController::Attack() {
    // Each step removes only a share of the velocity, so it would never quite reach zero; this
    // ends the drift.
    if (Length(_knockbackVelocity) <= kSlowestDrift) return;
    _controller->Move(_knockbackVelocity * Time::Delta());
    _knockbackVelocity = Lerp(_knockbackVelocity, Vec3(0), knockbackDecay * Time::Delta());
}

void ThirdPersonController::OnControllerHit(const ControllerHit& hit) {
    if (_usingJetPack || !hit.collider.HasTag(tags::kBounce)) return;
    const auto* pad = hit.collider.Get<BounceModel>();
    _verticalVelocity = pad ? pad->force : bounceForce;
    // Only the level part of the normal counts: a flat pad throws straight up, a tilted one
    // sideways as well.
    _knockbackVelocity += Flat(hit.normal) * bounceHorizontalForce;
    _animator->SetBool(_animIDJump, true);
    _animator->SetBool(_animIDFreeFall, false);
    _playerSound->SoundJump();
}

void ThirdPersonController::SetIsClimb(bool isClimb) {
    // The climb's own speed carries the body over the top, instead of leaving it to sink back onto the last rung.
    if (_isClimb && !isClimb) _verticalVelocity = std::max(_ownVelocity.y, _verticalVelocity);
    _isClimb = isClimb;
    _animator->SetBool(_animIDIsClimb, isClimb);
}

void ThirdPersonController::ExitLadder() {
    // Unlike SetIsClimb this carries no climbing speed over, as JumpAndGravity calls Jump straight
    // afterwards and that sets the speed.
    _isClimb = false;
    _animator->SetBool(_animIDIsClimbing, false);
}

void ThirdPersonController::StopMove() {
    _input->move = {};
    _input->jump = false;
    _speed = _animationBlend = 0;
    _knockbackVelocity = _ownVelocity = {};
    // In flight the animator is left alone, so the flying pose lasts.
    if (!_animator || _usingJetPack) return;
    _animator->SetFloat(_animIDSpeed, 0);
    _animator->SetFloat(_animIDMotionSpeed, 0);
    _animator->SetBool(_animIDFreeFall, false);
}

void ThirdPersonController::SetRunningSound(bool isRunning) {
    if (!isRunning) _footsteps.Stop();
    // Leaves a running timer alone, so repeated calls do not restart the rhythm.
    if (!isRunning || _footsteps.IsRunning()) return;
    _footsteps = Repeat(0, kFootstepSeconds, [this] {
        // The timer goes on while climbing, flying or stunned, and the steps are heard again
        // without a new call.
        if (!_isClimb && !_usingJetPack && !_isStunned) _playerSound->SoundFoot();
    });
}

}  // namespace game
