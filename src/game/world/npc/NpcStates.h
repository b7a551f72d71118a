#pragma once

#include "game/world/Fwd.h"

namespace game {
class NpcController;
}

/// The states of a rival.
namespace game::npc {

class INPCState {
public:
    virtual ~INPCState() = default;
    virtual void EnterState(NpcController& npc) = 0;
    virtual void UpdateState(NpcController& npc) = 0;
    virtual void ExitState(NpcController& npc) = 0;
};

/// A short rest between patrols.
class IdleState : public INPCState {
public:
    void EnterState(NpcController& npc) override;
    void UpdateState(NpcController& npc) override;
    void ExitState(NpcController&) override {}

private:
    float _timer = 0;
};

/// A state that gives the agent destinations, and clears its path when it ends.
class MovingState : public INPCState {
public:
    void ExitState(NpcController& npc) override;
};

/// Visits a few random points of the scene's `WayPoint` area.
class PatrolState : public MovingState {
public:
    void EnterState(NpcController& npc) override;
    void UpdateState(NpcController& npc) override;

private:
    void PickWaypoints();
    void GoToNextPoint(NpcController& npc);

    std::vector<Vec3> _waypoints;
    size_t _waypointIndex = 0;
};

/// Closes in on a player who is in sight.
class ChasingState : public MovingState {
public:
    void EnterState(NpcController& npc) override;
    void UpdateState(NpcController& npc) override;
};

/// Follows the player from any distance, for as long as they have the loot of its base.
class FindPlayerState : public MovingState {
public:
    void EnterState(NpcController& npc) override;
    void UpdateState(NpcController& npc) override;
};

/// Swings at the player. The end of the swing leads on to `ChasingState`.
class AttackState : public MovingState {
public:
    float attackCooldown = 3;

    void EnterState(NpcController& npc) override;
    void UpdateState(NpcController& npc) override;

private:
    float _timer = 0;
};

}  // namespace game::npc
