/*
 * Runs a rival each frame along one of three paths: the hunt, the theft or the current state. Hunt
 * and theft hand the frame to the state while their cooldowns run. Swings and respawns are tasks
 * beside the frame update, and the robbery events set a flag that the states read.
 */
#include "game/world/npc/NpcController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/monetization/FireBaseHandle.h"

namespace game {
namespace {

constexpr int kSlowestEscapeSpeed = 10;
constexpr int kFastestEscapeSpeed = 49;
constexpr float kHuntEndDistance = 2;
constexpr float kFollowThrough = 0.5f;  ///< Real seconds from the blow to the end of the swing.
constexpr float kWaveThrow = 20;
constexpr float kRespawnDelay = 1;

}  // namespace

void NpcController::OnCreate() {
    Opponent::OnCreate();
    // Needs the animator and the hashes that the base has just looked up, since entering the rest
    // state plays an animation at once.
    SwitchState(idleState);
    BindPlayer(*this);
    Subscribe<Events::PlayerStealBrainRot>([this](const Events::PlayerStealBrainRot& robbery) {
        if (robbery.IdBase == IdBase) _beStolen = true;
    });
    Subscribe<Events::PlayerStealBrainRotDone>([this](const Events::PlayerStealBrainRotDone& robbery) {
        if (robbery.IdBase == IdBase) _beStolen = false;
    });
    ReloadChasingCooldown();
    if (GameModeManager::Instance()->IsEscapeMode()) {
        // The speed also decides where a thief looks for free brainrots, as it is passed to the
        // choice of the hunting ground.
        agent->speed = static_cast<float>(Rng().Int(kSlowestEscapeSpeed, kFastestEscapeSpeed));
    }
    _beginPos = Position();
    ResetStealState();
}

void NpcController::Update() {
    // The agent is off in the air and during the stun, so neither the cooldowns nor the states
    // advance then.
    if (!agent->IsEnabled()) return;
    if (isChasePlayer) {
        if (player) UpdateChaser();
    } else if (isStealPlayerBrainrot) {
        if (player) UpdateThief();
    } else {
        _currentState->UpdateState(*this);
    }
}

void NpcController::UpdateChaser() {
    cooldown_Chasing -= Time::Delta();
    // Within 2 units the state takes over even when the cooldown has run out, because the swing is
    // started by the attack state and not by the hunt.
    if (cooldown_Chasing > 0 || DistanceToPlayer() <= kHuntEndDistance) return _currentState->UpdateState(*this);
    HeadForPlayer();
    AnimateErrand();
}

void NpcController::UpdateThief() {
    cooldown_StealPlayerBrainrot -= Time::Delta();
    if (cooldown_StealPlayerBrainrot > 0) return _currentState->UpdateState(*this);
    StealPlayerBrainrot();
    _animator->SetBool("Carry", static_cast<bool>(brainRootController));
    // With loot in hand and no empty slot, the states move the rival meanwhile, and the search for
    // a slot is repeated each frame.
    if (IsWaitingForSlot()) _currentState->UpdateState(*this);
}

/// The states do not run during a hunt or a theft, so they cannot choose the animation.
void NpcController::AnimateErrand() {
    if (IsSwinging()) return;
    if (agent->HasPath()) {
        PlayWalk();
    } else {
        PlayIdle();
    }
}

void NpcController::SwitchState(npc::INPCState& newState) {
    // A switch asked for now is dropped, not put off; `OnStunEnd` chooses a state once both flags
    // are clear.
    if (IsKnockback() || IsStunned()) return;
    if (_currentState) _currentState->ExitState(*this);
    _currentState = &newState;
    newState.EnterState(*this);
}

Task<> NpcController::Swing() {
    log::Info("💥 NPC gây sát thương!");
    PlayAttack();
    co_await RealSeconds(kWindUp);
    PlayHitEffect();
    // The swing goes on while the rival is thrown, so one that is in the air at this moment deals
    // no blow.
    if (!IsKnockback()) NpcAttack();
    co_await RealSeconds(kFollowThrough);
    SwitchState(chasingState);
}

void NpcController::NpcAttack() {
    // Only a strike that succeeds restarts the cooldown, so a chaser that misses goes on hunting.
    if (InAttackRange() && StrikePlayer(kHitForce)) ReloadChasingCooldown();
}

void NpcController::ReloadChasingCooldown() {
    cooldown_Chasing = static_cast<float>(FireBaseHandle::Switches().npc_chasing_attack_times);
}

void NpcController::OnStunEnd() {
    SwitchState(chasingState);
    // The knockback ended the theft but left the loot in hand, so it is let go here, after the
    // landing.
    DropBrainRoot();
    ReloadChasingCooldown();
}

void NpcController::OnTriggerEnter(Collider& other) {
    // The flag keeps another touch from starting a second respawn while the first is pending.
    if (_isDeath || !other.HasTag(tags::kRespawn) || !GameModeManager::Instance()->IsEscapeMode()) return;
    _isDeath = true;
    Knockback(Position() - other.Position(), kWaveThrow);
    StartTask(Respawn());
}

Task<> NpcController::Respawn() {
    co_await RealSeconds(kRespawnDelay);
    // Under a popup the arc stands still, and would carry it off again afterwards.
    co_await Until([this] { return agent->IsEnabled(); });
    agent->Warp(_beginPos);
    _isDeath = false;
}

}  // namespace game
