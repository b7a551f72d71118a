#pragma once

#include "engine/audio/AudioSource.h"
#include "game/world/boss/BossStates.h"
#include "game/world/npc/Pursuer.h"

namespace game {

/// What shows over the boss's head: snores or a warning mark.
class BossVFX : public Component {
public:
    Ref<ParticleSystem> _sleepPS;
    Ref<Object> _warning;

    void OffVfx();
    void ActiveVfxSleep();
    void ActiveVfxWarning();
};

/// The boss of the play area. A theft wakes it, and it hunts the player until they leave the area. Its object has an
/// agent, an animator and a `BossVFX`.
class BossController : public Component, public Pursuer {
public:
    Ref<AudioSource> audioSource;
    AudioClip soundSleep, soundAttack;
    float sleepYaw = 0;   ///< It turns this way as it lies down, to fit its bed.
    bool KipNap = false;  ///< A brainrot has been taken since it fell asleep.
    Ref<NavAgent> agent;  ///< Looked up at creation.

    boss::IdleState idleState;
    boss::PrepareIdleState prepareIdleState;
    boss::FindPlayerState findPlayerState;
    boss::ChasingState chasingState;
    boss::AttackState attackState;

    void SwitchState(boss::IBossState& newState);
    const boss::IBossState* CurrentState() const { return _currentState; }
    bool IsPlayerInPlayArea() const;
    /// One hit. When the shield offer is due, that opens instead.
    void BossAttack();

    void PlaySleep();
    void PlayWalk();
    void PlayAttack();
    void PlaySoundSleep() { audioSource->Play(soundSleep, true); }
    void PlaySoundAttack() { audioSource->Play(soundAttack, false); }
    void StopSound() { audioSource->Stop(); }

protected:
    void OnCreate() override;
    void Update() override { _currentState->UpdateState(*this); }

private:
    boss::IBossState* _currentState = nullptr;
    Ref<Animator> _animator;
    int _sleepHash = 0, _walkHash = 0, _attackHash = 0;  ///< Of the animator's states, taken at creation.
    Ref<BossVFX> _bossVFX;
};

}  // namespace game
