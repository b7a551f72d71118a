#pragma once

namespace game {
class PetController;
}

namespace game::pet {

class IPetState {
public:
    virtual ~IPetState() = default;

    virtual void EnterState(PetController& /*pet*/) {}
    virtual void UpdateState(PetController& pet) = 0;
    virtual void ExitState(PetController& /*pet*/) {}
};

/// Where a pet begins; it leaves in its first frame.
class IdleState : public IPetState {
public:
    void UpdateState(PetController& pet) override;
};

/// Heads straight for a player who is out of range.
class ChasingState : public IPetState {
public:
    void UpdateState(PetController& pet) override;
};

/// Traces a figure eight around a player who is in range.
class PatrolState : public IPetState {
public:
    void UpdateState(PetController& pet) override;
};

}  // namespace game::pet
