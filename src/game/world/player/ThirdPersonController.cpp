/*
 * Sets the player's body up, runs its frame and answers the triggers it touches. Update settles
 * the death flag first, then the carry, attack input, gravity and ground check, then either
 * climbing or walking, and last the drift. Respawn, revive and teleport all go through
 * PlaceAndHold, which switches the character controller off for a moment. Skins arrive separately
 * through SetAnimator, SetRagDoll and SetUpWingParent, which bring the new skin in line with the
 * body's present state.
 */
#include "game/world/player/ThirdPersonController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/physics/CharacterController.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/data/OwnedItemServices.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/monetization/MonetizeManager.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/PlayerRagdollController.h"
#include "game/world/player/PlayerUseGear.h"
#include "game/world/player/RunkitInputs.h"

namespace game {
namespace {

constexpr float kRespawnSeconds = 0.5f;
constexpr float kTeleportSeconds = 0.2f;
constexpr float kTeleportLift = 2;
constexpr float kTsunamiForce = 150;

/// The share of the walking speed that a gear adds.
float SpeedShareOfGear(int idGear) {
    return idGear == 5 ? 1 : idGear == 4 ? 0.5f : idGear == 3 ? 0.1f : 0;
}

}  // namespace

void ThirdPersonController::OnCreate() {
    _controller = Require<CharacterController>();
    _input = Require<RunkitInputs>();
    _playerSound = Require<PlayerSound>();
    _playerShieldVfx = Require<PlayerShieldVfx>();
    _animIDSpeed = Animator::StringToHash("Speed");
    _animIDGrounded = Animator::StringToHash("Grounded");
    _animIDJump = Animator::StringToHash("Jump");
    _animIDFreeFall = Animator::StringToHash("FreeFall");
    _animIDMotionSpeed = Animator::StringToHash("MotionSpeed");
    _animIDAttack = Animator::StringToHash("AttackTrigger");
    _animIDIsClimb = Animator::StringToHash("IsClimb");
    _animIDIsClimbing = Animator::StringToHash("IsClimbing");
    _animIDCarry = Animator::StringToHash("Carry");
}

void ThirdPersonController::OnEnable() {
    _playerShieldVfx->PlayParticles(false);
    jectpackObj->SetActive(false);
    log::Info("The player is enabled");
    _inGamePlayScene = MonetizeManager::IsGamePlayScene();
    Ref<ThirdPersonController>& registered = GameSingleton::Instance()->thirdPersonController;
    // A registered body that is still active keeps its place; this one takes over only if there is
    // none or it is inactive.
    if (_inGamePlayScene && !(registered && registered->IsActive())) registered = this;
}

void ThirdPersonController::Start() {
    moveSpeed = moveSpeedBase = kWalkingSpeed;
    _mainCamera = scenes::FindByTag(tags::kMainCamera);
    if (const Ref<ModeManager> mode = ModeManager::Current()) {
        if (mode->beginPos) GetObject().SetPosition(mode->beginPos->Position());
        _isDontWeakMode = GameModeManager::Instance()->IsDontWeakMode();
        mode->OnPlayerStart(*this);
    }
    // Taken after the mode has placed the body, so ReSpawn returns to the mode's start. It also
    // gives OnRevive a valid place before any other ground position has been recorded.
    _beginPos = _groundPos = Position();
    _targetRotation = GetObject().Yaw();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;

    UseSpringModule(ServiceLocator::Resolve<GearDataController>().GetIdSelectedGear());
    Subscribe<Events::UseGearSpingModuleEvent>(
        [this](const Events::UseGearSpingModuleEvent& event) { UseSpringModule(event.indexSpringModule); });
}

void ThirdPersonController::Update() {
    // All three conditions must hold for the frame to be skipped. With shield time left, or at a
    // time scale of 1, the flag is cleared below and the frame goes on.
    if (_isDeath && _timeUseShield <= 0 && Time::Scale() != 1) return;
    _isDeath = false;
    if (!_inGamePlayScene) return;

    CheckKidNapBrainRot();
    // A frame without elapsed time still checks the carry, but does not move the body or read
    // attack input.
    if (Time::Delta() == 0) return;
    HandleAttackInput();
    JumpAndGravity();
    GroundedCheck();
    // A jetpack flight takes precedence over a ladder, so the body goes through Move even while
    // _isClimb is set.
    if (_isClimb && !_usingJetPack) {
        MoveClimb();
    } else {
        Move();
    }
    Attack();
    _animator->SetBool(_animIDCarry, _kidNap);
}

void ThirdPersonController::SetAnimator(Animator& animator) {
    _animator = animator;
    animator.SetBool(_animIDGrounded, Grounded);
    animator.SetBool(_animIDIsClimb, _isClimb);
    if (_usingJetPack) animator.SetTrigger("Flying");
}

void ThirdPersonController::SetRagDoll(PlayerRagdollController& ragdoll) {
    _ragdoll = ragdoll;
    // The ragdoll keeps this callback, so it holds a Ref and tests it in case the body has gone
    // first.
    ragdoll.OnRagdollEnd = [self = Ref(*this)] {
        if (self) self->EndStun();
    };
}

void ThirdPersonController::SetUpWingParent(PlayerUseGear& gearModel) {
    _gear = gearModel;
    // Lets the skin move the anchor to its own parent when it is destroyed, so that the anchor
    // doesn't go with it.
    gearModel.rootModel = wingParent;
    wingParent->SetParent(gearModel.spine.Get());
    // Read once, after the first parenting, so the pose is relative to that spine; every later
    // skin reuses it.
    if (!_wingPose) _wingPose = {wingParent->LocalPosition(), wingParent->LocalRotation()};
    wingParent->SetLocalPosition(_wingPose->first).SetLocalRotation(_wingPose->second).SetLocalScale(1);
}

void ThirdPersonController::UseSpringModule(int idGear) {
    // Worked out from moveSpeed at the time of the call and not updated when that changes. Gear 4
    // at a speed of 30 gives 15, so GetCurrenSpeed returns 45 while the body isn't slowed.
    bonusSpeed = SpeedShareOfGear(idGear) * moveSpeed;
    log::Info("Spring Module:{}", idGear);
}

void ThirdPersonController::ReSpawn() {
    _isDeath = true;
    PlaceAndHold(_beginPos, kRespawnSeconds);
}

void ThirdPersonController::OnRevive() {
    _isDeath = true;
    PlaceAndHold(_groundPos, kRespawnSeconds);
}

void ThirdPersonController::Teleport(Object& telePos) {
    PlaceAndHold(telePos.Position() + kUp * kTeleportLift, kTeleportSeconds);
}

void ThirdPersonController::PlaceAndHold(Vec3 position, float seconds) {
    _controller->SetEnabled(false);
    GetObject().SetPosition(position);
    const auto release = [this] {
        _controller->SetEnabled(true);
        _verticalVelocity = 0;
        _isDeath = false;
    };
    // Real time lets the hold end even while game time stands still. A new call replaces the
    // pending release: a teleport 0.4 seconds into a respawn releases the body at 0.6, not 0.5.
    _hold.Replace(After(seconds, release, Clock::Real));
}

void ThirdPersonController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kDeadZone)) {
        OnRevive();
    } else if (other.HasTag(tags::kTsunami)) {
        // The direction points from the wave to the body, so the body is thrown away from it.
        ApplyKnockback(Position() - other.Position(), kTsunamiForce);
    } else if (other.HasTag(tags::kRespawn) && !_isDeath) {
        // While the flag stands, contact with another respawn zone is ignored.
        _isDeath = true;
        if (GameModeManager::Instance()->IsEscapeMode()) {
            // The throw can outrun a wave, which then catches up: that is still one catch.
            if (!_sweptAway.IsRunning()) _sweptAway = StartTask(GetSweptAway(other.GetObject()));
        } else {
            ReSpawn();
        }
    }
}

void ThirdPersonController::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::kHideBox)) isHideBox = true;
    // Checked on every stay and not just on entry, so a carry that begins inside the gate is
    // delivered too.
    if (other.HasTag(tags::kGateBase) && _kidNap) StealModeManager::Current()->MoveBrainrotToSlot(*this);
}

void ThirdPersonController::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kHideBox)) isHideBox = false;
}

void ThirdPersonController::OnAnimationEvent(const AnimationEvent& event) {
    // When clips are blended and their weights add up to 1, at most one is above a half, so a step
    // isn't heard twice. At 0.5 each, neither sounds.
    if (event.weight <= 0.5f) return;
    if (event.name == "OnFootstep") OnFootstep();
    if (event.name == "OnLand") OnLand();
}

void ThirdPersonController::OnFootstep() const {
    if (!FootstepAudioClips.empty()) Sounds().PlaySound(Rng().Pick(FootstepAudioClips), FootstepAudioVolume);
}

void ThirdPersonController::OnLand() const {
    Sounds().PlaySound(LandingAudioClip, FootstepAudioVolume);
}

}  // namespace game
