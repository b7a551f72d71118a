/*
 * Decides when a rival rests, patrols, chases, searches or strikes. Each update tests its
 * conditions and asks the NPC to switch, which exits the old state before it enters the new one;
 * the moving states otherwise steer the agent. The state objects are members of their NPC and are
 * used again, so entering one resets its timer or waypoints. Leaving a moving state clears the
 * path, so that its destination does not outlive it.
 */
#include "game/world/npc/NpcStates.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/GameSingleton.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/npc/NpcController.h"

namespace game::npc {
namespace {

constexpr float kRestSeconds = 1.5f;
constexpr float kArmsLength = 1.5f;  ///< How far short of the player it stops.
constexpr int kFewestWaypoints = 3;
constexpr int kMostWaypoints = 5;
constexpr float kWaypointLift = 5;
constexpr float kWaypointSnap = 20;

}  // namespace

void IdleState::EnterState(NpcController& npc) {
    log::Info("NPC: Idle");
    npc.PlayIdle();
    _timer = 0;
}

void IdleState::UpdateState(NpcController& npc) {
    _timer += Time::Delta();
    // These checks do not return, so several can switch in one frame and the last one that holds
    // decides. A robbed rival that also sees the player passes through the chase and ends up
    // searching.
    if (_timer >= kRestSeconds) npc.SwitchState(npc.patrolState);
    if (npc.CanSeePlayer()) npc.SwitchState(npc.chasingState);
    if (npc.InAttackRange()) npc.SwitchState(npc.attackState);
    if (npc.BeStolen()) npc.SwitchState(npc.findPlayerState);
}

void MovingState::ExitState(NpcController& npc) {
    npc.agent->ResetPath();
}

void PatrolState::EnterState(NpcController& npc) {
    log::Info("NPC: Bắt đầu Tuần tra!");
    npc.agent->SetEnabled(true);
    npc.PlayWalk();
    PickWaypoints();
    GoToNextPoint(npc);
}

void PatrolState::PickWaypoints() {
    _waypoints.clear();
    _waypointIndex = 0;
    const Ref<WayPoint> area = GameSingleton::Instance()->WayPoint;
    if (!area) return;
    // With corners at heights 2 and 6 the points are drawn at height 11, and then snapped to the
    // mesh. A draw that finds no mesh is left out, so the list may end up short or empty.
    const float height = std::max(area->APosition().y, area->BPosition().y) + kWaypointLift;
    for (int left = Rng().Int(kFewestWaypoints, kMostWaypoints); left > 0; --left) {
        const Vec3 drawn = area->RandomPoint(height);
        if (const auto snapped = nav::SamplePosition(drawn, kWaypointSnap)) {
            log::Info("Snap OK: ({}, {}, {})", snapped->x, snapped->y, snapped->z);
            _waypoints.push_back(*snapped);
        } else {
            log::Warning("❌ Snap fail at: ({}, {}, {})", drawn.x, drawn.y, drawn.z);
        }
    }
    for (const Vec3& point : _waypoints) log::Info("Pos:({}, {}, {})", point.x, point.y, point.z);
}

void PatrolState::GoToNextPoint(NpcController& npc) {
    // An empty list ends the patrol from within `EnterState`. That works because `SwitchState` has
    // made this the current state before entering it, so the nested switch leaves it properly.
    if (_waypointIndex == _waypoints.size()) return npc.SwitchState(npc.idleState);
    npc.agent->SetDestination(_waypoints[_waypointIndex++]);
}

void PatrolState::UpdateState(NpcController& npc) {
    // Sight comes before the robbery here, so a robbed rival that sees the player chases instead
    // of searching.
    if (npc.CanSeePlayer()) return npc.SwitchState(npc.chasingState);
    if (npc.BeStolen()) return npc.SwitchState(npc.findPlayerState);
    if (npc.agent->HasArrived()) GoToNextPoint(npc);
}

void ChasingState::EnterState(NpcController& npc) {
    log::Info("NPC: Đang đuổi theo người chơi!");
    npc.PlayWalk();
}

void ChasingState::UpdateState(NpcController& npc) {
    if (!npc.CanSeePlayer()) return npc.SwitchState(npc.patrolState);
    if (npc.InAttackRange()) return npc.SwitchState(npc.attackState);
    npc.HeadForPlayer(kArmsLength);
}

void FindPlayerState::EnterState(NpcController& npc) {
    log::Info("NPC: Đang tìm người chơi...");
    npc.PlayWalk();
}

void FindPlayerState::UpdateState(NpcController& npc) {
    // Once the loot is placed the search ends, even with the player in view, and the rest state
    // decides anew.
    if (!npc.BeStolen()) return npc.SwitchState(npc.idleState);
    if (npc.CanSeePlayer()) return npc.SwitchState(npc.chasingState);
    npc.HeadForPlayer(kArmsLength);
}

void AttackState::EnterState(NpcController&) {
    log::Info("NPC: Tấn công!");
    // Starts full, so that the first swing comes on the first update in range and not after a
    // whole cooldown.
    _timer = attackCooldown;
}

void AttackState::UpdateState(NpcController& npc) {
    _timer += Time::Delta();
    if (!npc.InAttackRange()) {
        // A player who slipped away before the swing began would leave it standing here for good.
        if (!npc.IsSwinging()) npc.SwitchState(npc.chasingState);
        return;
    }
    // The timer spaces the swings of one stay in this state; entering it again fills the timer.
    if (_timer >= attackCooldown && !npc.IsPlayerDown()) {
        _timer = 0;
        npc.PerformAttack();
    }
    npc.HeadForPlayer(kArmsLength);
}

}  // namespace game::npc
