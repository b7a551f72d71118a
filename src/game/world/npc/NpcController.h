#pragma once

#include "game/world/npc/NpcStates.h"
#include "game/world/npc/Opponent.h"
#include "game/world/npc/Pursuer.h"

namespace game {

/// A rival. It rests, patrols and slaps a player who comes near; whenever the cooldown of its job has run out, it
/// hunts the player down or goes stealing instead. The stealing is in NpcStealing.cpp.
class NpcController : public Opponent, public Pursuer {
public:
    static constexpr float STEAL_DISTANCE = 2;  ///< The reach for taking and for delivering.

    int IdBase = 0;
    bool isChasePlayer = false;          ///< A chaser. This wins over the next flag.
    bool isStealPlayerBrainrot = false;  ///< A thief, who robs the player's base...
    bool isStealAreaBrainrot = false;    ///< ...or with this set takes free brainrots instead.
    float cooldown_Chasing = 0;          ///< Seconds left.
    float cooldown_StealPlayerBrainrot = 0;
    Ref<BrainRootController> brainRootController;  ///< What it carries.

    npc::IdleState idleState;
    npc::PatrolState patrolState;
    npc::ChasingState chasingState;
    npc::FindPlayerState findPlayerState;
    npc::AttackState attackState;

    /// Ignored while it is knocked back or stunned.
    void SwitchState(npc::INPCState& newState);
    const npc::INPCState* CurrentState() const { return _currentState; }
    /// The player has a brainrot from its base, and has not placed it yet.
    bool BeStolen() const { return _beStolen; }

    /// Swings, strikes half a second later, and after as long again goes back to chasing.
    void PerformAttack() { _swing = StartTask(Swing()); }
    bool IsSwinging() const { return _swing.IsRunning(); }
    /// The blow itself, which needs the player in range and unshielded.
    void NpcAttack();

    /// One frame of a theft: fetching a brainrot, or bringing it to a slot of the rivals' bases.
    void StealPlayerBrainrot();
    /// Gives up the theft and starts its cooldown again. What it carries stays with it.
    void ResetStealState();
    /// Returns what it carries to the player's base if it came from there and there is room, or else lets it fall.
    void DropBrainRoot();
    bool IsWaitingForSlot() const { return _isStealing && !_targetSlot; }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnKnockback() override { ResetStealState(); }
    void OnStunEnd() override;

private:
    void UpdateChaser();
    void UpdateThief();
    void ReloadChasingCooldown();
    void AnimateErrand();
    Task<> Swing();
    Task<> Respawn();

    void HandleStealPhase();
    void HandleReturnPhase();
    bool TryPickTargetBrainrot();
    bool TakeTarget();
    void FindSlot();
    /// Keeps it on its way there, and says whether it is within reach.
    bool Approach(Vec3 target);
    SlotController* SlotToReturnTo() const;
    /// Lets what it carries fall, with its lifetime running.
    void DropCooldownBrainrot();

    npc::INPCState* _currentState = nullptr;
    bool _beStolen = false;
    bool _isDeath = false;  ///< Swept away, and not yet back at `_beginPos`.
    Vec3 _beginPos{};
    Handle _swing;

    Ref<Object> _targetBrainrot;  ///< A free brainrot, or a slot of the player's base.
    Ref<SlotController> _targetSlot;
    bool _isStealing = false;  ///< It has taken its target, and is delivering it.
};

}  // namespace game
