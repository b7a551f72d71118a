#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "game/data/Rarity.h"
#include "game/modes/find/BoosterType.h"
#include "game/world/Fwd.h"

namespace game {

class PlayerRagdollController;
class PlayerShieldVfx;
class PlayerSound;
class PlayerUseGear;

/// The player's body: a capsule that walks, jumps, climbs, flies, attacks, carries one brainrot and gets knocked about.
/// The visible skin is a child, which the game controller hands over. The bodies of the methods are in
/// PlayerMovement.cpp, PlayerCarrying.cpp and PlayerCombat.cpp, by theme.
class ThirdPersonController : public Component {
public:
    static constexpr float kWalkingSpeed = 30;

    // Movement. Speeds are units a second, times are seconds.
    float moveSpeed = kWalkingSpeed;  ///< Lowered while carrying.
    float moveSpeedBase = kWalkingSpeed;
    float bonusSpeed = 0;  ///< From the gear; not added while `isSlow`.
    bool isSlow = false;
    float RotationSmoothTime = 0.12f;
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.5f;  ///< From a landing to the next jump.
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;  ///< How far below the feet the centre of the ground probe is.
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers = layers::kGround;
    float ClimbSpeed = 5;
    float jetpackUpSpeed = 6;  ///< A flight goes at twice these two.
    float jetpackDownSpeed = 6;
    float bounceForce = 10;  ///< Of a pad that has no `BounceModel`.
    float bounceHorizontalForce = 3;

    // Knockback
    float knockbackDecay = 8;
    float curveIntensity = 0.2f;  ///< The sideways and upward shares of its direction.
    float liftIntensity = 0.6f;
    Ref<Component> movementScript;  ///< Switched off for the length of a stun.

    // Sounds, effects and attachments
    AudioClip LandingAudioClip;
    std::vector<AudioClip> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;
    Ref<ParticleSystem> smokeVfx;      ///< On landing.
    Ref<ParticleSystem> smokeHeadVfx;  ///< When a brainrot is placed.
    Ref<ParticleSystem> hitVfx;
    Ref<Object> attackPoint;
    Ref<Object> jectpackObj;
    Ref<Object> wingParent;
    Prefab warningCircle;
    float warningYOffset = 0.02f;

    // Carrying
    float zLimitPlayArea = 0;  ///< The play area ends beyond this z.
    int idBase = 0;
    bool stealBrainRot = false;  ///< The last brainrot taken came from the rival base `IdBaseSteal`.
    int IdBaseSteal = -1;

    bool isHideBox = false;  ///< Standing in a hidden place of a find map.

    void SetAnimator(Animator& animator);
    void SetRagDoll(PlayerRagdollController& ragdoll);
    /// Hangs the wing anchor on a skin's spine, at the same offset on every skin.
    void SetUpWingParent(PlayerUseGear& gearModel);

    void SetIsClimb(bool isClimb);
    void ExitLadder();
    bool IsClimbing() const { return _isClimb; }
    /// Brings the body to a halt and forgets what the controls asked for.
    void StopMove();
    float GetCurrenSpeed() const { return moveSpeed + (isSlow ? 0 : bonusSpeed); }
    /// Starts or stops a steady beat of footsteps.
    void SetRunningSound(bool isRunning);
    /// Begins a jetpack flight, in place of a running one.
    void UsingJectpack();
    /// Sets a find map's booster off; its end needs nothing done.
    void OnUsingBoost(BoosterType boosterType, bool isUSing);
    bool IsUsingJetPack() const { return _usingJetPack; }

    /// To the mode's start point.
    void ReSpawn();
    /// To where the body last stood on the ground.
    void OnRevive();
    void Teleport(Object& telePos);

    void CatchBrainRoot(BrainRootController& brainrot);
    /// Lets the carried brainrot fall, if there is one.
    void DropBrainRoot();
    /// Ends the carry because a slot or a well takes the brainrot: its kind counts as collected and a robbery is over.
    /// Null when nothing is carried.
    BrainRootController* DeliverBrainRoot();
    /// Takes a brainrot from a rival's base. An earlier robbery whose loot was lost on the way is over.
    void RobBrainRoot(BrainRootController& brainrot, int robbedBase);
    bool IsCarrying() const { return _kidNap; }
    /// Neither carrying nor knocked down: what it takes to pick a brainrot up.
    bool HasFreeHands() const { return !_kidNap && !_isStunned; }
    Ref<BrainRootController> CarriedBrainRoot() const { return _brainRootController; }
    bool InPlayArea() const { return _inPlayArea; }
    int GetIdBase() const { return idBase; }
    void ApplyBrainrootSlow(RarityBrainRoot rarity);
    void ResetMoveSpeed();
    void SpawnWarningCircle(Vec3 worldPosition);
    void PlayHeadVfx();

    /// Keeps every hit away for that many seconds.
    void UseShield(int timeUseShield);
    void OffShield();
    void CountDownUseShield();
    int TimeUseShield() const { return _timeUseShield; }

    /// Throws the body at `force` units a second and stuns it for the length of its ragdoll, unless it is shielded.
    void ApplyKnockback(Vec3 hitDir, float force);
    void StartStun();
    void EndStun();
    bool IsStunned() const { return _isStunned; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnControllerHit(const ControllerHit& hit) override;
    void OnAnimationEvent(const AnimationEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void UseSpringModule(int idGear);
    void PlaceAndHold(Vec3 position, float seconds);

    void JumpAndGravity();
    void Jump();
    void Fly();
    void GroundedCheck();
    void Move();
    void MoveClimb();
    void Accelerate(float current, float target, bool atOnce);
    /// Level during a stun. The input record is left alone, so that a stick that was held throughout counts again.
    Vec2 Stick() const;
    float InputMagnitude() const;
    /// The drift that an attack on the body, or a bounce, has left.
    void Attack();
    void OnFootstep() const;
    void OnLand() const;

    void CheckKidNapBrainRot();
    void EndCarry();
    void EndRobbery();

    void HandleAttackInput();
    void LandHit();
    Task<> GetSweptAway(Ref<Object> wave);

    Ref<CharacterController> _controller;
    Ref<RunkitInputs> _input;
    Ref<PlayerSound> _playerSound;
    Ref<PlayerShieldVfx> _playerShieldVfx;
    Ref<Animator> _animator;
    /// The animator's parameters, taken once; the jetpack's two triggers go by name.
    int _animIDSpeed = 0, _animIDGrounded = 0, _animIDJump = 0, _animIDFreeFall = 0, _animIDMotionSpeed = 0,
        _animIDAttack = 0, _animIDIsClimb = 0, _animIDIsClimbing = 0, _animIDCarry = 0;
    Ref<PlayerUseGear> _gear;
    Ref<PlayerRagdollController> _ragdoll;
    Ref<Object> _mainCamera;
    std::optional<std::pair<Vec3, Quat>> _wingPose;  ///< Of the anchor, relative to the spine.
    bool _inGamePlayScene = false;
    bool _isDontWeakMode = false;

    float _speed = 0;
    float _animationBlend = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    Vec3 _ownVelocity{};  ///< What walking or climbing achieved in the last frame, without the drift.
    Vec3 _knockbackVelocity{};
    Vec3 _beginPos{};
    Vec3 _groundPos{};
    bool _isClimb = false;
    bool _inAir = false;
    bool _isJumping = false;
    bool _usingJetPack = false;
    bool _isAttacking = false;
    bool _isStunned = false;
    bool _isDeath = false;  ///< Caught by a "Respawn" zone, or being put back.

    bool _kidNap = false;
    Ref<BrainRootController> _brainRootController;
    bool _inPlayArea = false;
    int _timeUseShield = 0;

    Handle _flight, _footsteps, _shieldCountdown, _hold, _sweptAway;
};

}  // namespace game
