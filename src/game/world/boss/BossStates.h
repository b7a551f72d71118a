#pragma once

#include "game/world/Fwd.h"

namespace game {
class BossController;
}

/// The states of the boss.
namespace game::boss {

class IBossState {
public:
    virtual ~IBossState() = default;
    virtual void EnterState(BossController& boss) = 0;
    virtual void UpdateState(BossController& boss) = 0;
    virtual void ExitState(BossController& boss) = 0;
};

/// Asleep, until a brainrot is taken.
class IdleState : public IBossState {
public:
    void EnterState(BossController& boss) override;
    void UpdateState(BossController& boss) override;
    void ExitState(BossController& boss) override;
};

/// A state on its feet: it begins walking, and clears the path when it ends.
class AwakeState : public IBossState {
public:
    void EnterState(BossController& boss) override;
    void ExitState(BossController& boss) override;

protected:
    explicit AwakeState(const char* name) : _name(name) {}

    const char* _name;  ///< For the log.
};

/// On the way to a random point of the scene's `BossAreaSleep`.
class PrepareIdleState : public AwakeState {
public:
    PrepareIdleState() : AwakeState("PrepareIdleState") {}
    void EnterState(BossController& boss) override;
    void UpdateState(BossController& boss) override;

private:
    void InitPointSleep();

    std::optional<Vec3> _pointSleep;
};

/// After a player who is in the play area, but not in sight.
class FindPlayerState : public AwakeState {
public:
    FindPlayerState() : AwakeState("FindPlayerState") {}
    void UpdateState(BossController& boss) override;
};

/// After a player who is in sight.
class ChasingState : public AwakeState {
public:
    ChasingState() : AwakeState("ChasingState") {}
    void UpdateState(BossController& boss) override;
};

/// Backs off, and strikes each time the player has stayed in range for `attackCooldown`. So it is the boss's momentum
/// that lands a hit on a running player.
class AttackState : public AwakeState {
public:
    float attackCooldown = 0.2f;

    AttackState() : AwakeState("AttackState") {}
    void EnterState(BossController& boss) override;
    void UpdateState(BossController& boss) override;

private:
    float _timer = 0;
};

}  // namespace game::boss
