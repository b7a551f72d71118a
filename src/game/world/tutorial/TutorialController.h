#pragma once

#include "game/world/Fwd.h"

namespace game {

/// One step of the first-play tutorial.
class ITutorialState : public Referable {
public:
    virtual ~ITutorialState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

/// Holds the two ends of the mode managers' guide line. It can also run a step-by-step tutorial, which begins with
/// `ChangeState(std::make_shared<tutorial::MoveToBrainrotState>(controller))`; the shipped scenes do not start it.
class TutorialController : public Component {
public:
    Ref<Object> player;  ///< Bound a frame after the start, unless the tutorial is marked done.
    Ref<Object> targetPlace;
    Ref<BrainRootController> currentBrainrot;  ///< The one that the steps lead to.

    /// With no state the tutorial ends.
    void ChangeState(std::shared_ptr<ITutorialState> newState);
    ITutorialState* CurrentState() const { return _currentState.get(); }
    std::shared_ptr<ITutorialState> GetNextAfterCatch();
    /// Sends a player who has lost the brainrot on the way home back to catching one. Each `OnPlayerInterruptedEvent`
    /// calls it; outside the carrying step it does nothing.
    void OnPlayerInterrupted();
    void SetTarget(Object& target) { targetPlace = target; }

protected:
    void Start() override;
    void Update() override;

private:
    Routine BindPlayer();

    std::shared_ptr<ITutorialState> _currentState, _resumeState;
};

}  // namespace game
