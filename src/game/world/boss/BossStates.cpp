/*
 * Drives the boss through states that the controller holds, each one naming its successor to
 * `SwitchState`. A taken brainrot wakes it into the search; sight of the player leads to the
 * chase, and nearness to the attack. From the search or the chase, a player who leaves the play
 * area sends it off to sleep. The walking states share the enter and exit of `AwakeState`, so a
 * state that overrides `EnterState` must call it or start its own animation.
 */
#include "game/world/boss/BossStates.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/GameSingleton.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/boss/BossController.h"

namespace game::boss {
namespace {

constexpr float kBackOffDistance = 8;

}  // namespace

void IdleState::EnterState(BossController& boss) {
    log::Info("Boss: Into Idle");
    boss.PlaySleep();
    // Cleared on entry, so a catch made before this sleep can't end it on the first update.
    boss.KipNap = false;
    boss.PlaySoundSleep();
}

void IdleState::UpdateState(BossController& boss) {
    if (boss.KipNap) boss.SwitchState(boss.findPlayerState);
}

void IdleState::ExitState(BossController& boss) {
    log::Info("Boss: Exist Idle");
    boss.StopSound();
}

void AwakeState::EnterState(BossController& boss) {
    log::Info("Boss: Into {}", _name);
    boss.PlayWalk();
}

void AwakeState::ExitState(BossController& boss) {
    log::Info("Boss: Exist {}", _name);
    boss.agent->ResetPath();
}

void PrepareIdleState::EnterState(BossController& boss) {
    AwakeState::EnterState(boss);
    _pointSleep.reset();
}

void PrepareIdleState::InitPointSleep() {
    _pointSleep = GameSingleton::Instance()->BossAreaSleep->RandomPoint(0);
}

void PrepareIdleState::UpdateState(BossController& boss) {
    if (boss.IsPlayerInPlayArea()) return boss.SwitchState(boss.findPlayerState);
    // Drawn once for each entry and then kept: a new point every frame would leave the boss with
    // no fixed goal.
    if (!_pointSleep) InitPointSleep();
    boss.agent->SetDestination(*_pointSleep);
    if (!boss.agent->HasArrived()) return;
    log::Info("Đã đến đích!");
    boss.SwitchState(boss.idleState);
}

void FindPlayerState::UpdateState(BossController& boss) {
    if (!boss.IsPlayerInPlayArea()) return boss.SwitchState(boss.prepareIdleState);
    if (boss.CanSeePlayer()) return boss.SwitchState(boss.chasingState);
    boss.HeadForPlayer();
}

void ChasingState::UpdateState(BossController& boss) {
    // The play area is tested first, so a player outside it ends the chase even while in sight or
    // in range.
    if (!boss.IsPlayerInPlayArea()) return boss.SwitchState(boss.prepareIdleState);
    if (!boss.CanSeePlayer()) return boss.SwitchState(boss.findPlayerState);
    if (boss.InAttackRange()) return boss.SwitchState(boss.attackState);
    boss.HeadForPlayer();
}

void AttackState::EnterState(BossController& boss) {
    log::Info("Boss: Into {}", _name);
    boss.PlayAttack();
    _timer = 0;
}

void AttackState::UpdateState(BossController& boss) {
    // While the player is down the timer is held at zero, so a full cooldown must pass after they
    // are up again. At 0.016 seconds a frame and a cooldown of 0.2, the blow falls on the 13th
    // frame, at 0.208.
    _timer = boss.IsPlayerDown() ? 0 : _timer + Time::Delta();
    if (!boss.InAttackRange()) return boss.SwitchState(boss.findPlayerState);
    if (_timer >= attackCooldown) {
        _timer = 0;
        log::Info("💥 Boss gây sát thương!");
        boss.BossAttack();
    }
    boss.HeadForPlayer(kBackOffDistance);
}

}  // namespace game::boss
