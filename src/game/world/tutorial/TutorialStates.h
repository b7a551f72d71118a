/*
 * Declares the tutorial's steps as states that the controller owns and drives. The guiding steps
 * share a base that draws the line, measures distance and spaces out searches; the last step has
 * no line and waits for OnUpgrade. Every step holds a reference to its controller, which must
 * outlive it.
 */
#pragma once

#include "game/world/tutorial/TutorialController.h"

/// The steps of the tutorial, in their order.
namespace game::tutorial {

/// A step that shows the guide line and takes it away when it ends.
class GuidingState : public ITutorialState {
public:
    explicit GuidingState(TutorialController& tutorial) : _tutorial(tutorial) {}
    // Hides the line. An override has to call this one too, or the line stays after the step.
    void Exit() override;

protected:
    void ShowLine(Object& target) const;
    bool IsNear(const Object& target, float distance) const;
    BrainRootController* NearestCommonBrainrot() const;
    /// True once in every `_checkInterval`.
    bool IsCheckDue();

    TutorialController& _tutorial;
    float _checkInterval = 0.3f;
    // Seconds gathered since the last check. Steps that search reset it in Enter, so the first
    // interval starts whole.
    float _timer = 0;
};

class MoveToBrainrotState : public GuidingState {
public:
    using GuidingState::GuidingState;
    void Enter() override;
    void Execute() override;

private:
    void Refresh();

    float _distance = 5;
};

class CatchBrainrotState : public GuidingState {
public:
    using GuidingState::GuidingState;
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Refresh();

    // Subscription to the brainrot now pointed at; replaced on each refresh that finds one and
    // stopped in Exit.
    Handle _onCaught;
    // Set by the signal and read by the next Execute; cleared in Enter.
    bool _caught = false;
};

class CarryBrainrotState : public GuidingState {
public:
    using GuidingState::GuidingState;
    void Enter() override;
    void Execute() override;

private:
    float _distance = 6;
};

class ReceiveMoneyState : public GuidingState {
public:
    using GuidingState::GuidingState;
    void Enter() override;
    void Execute() override;
    void OnReceived() { _received = true; }

private:
    float _distance = 5;
    bool _received = false;
};

class UpgradeBrainrotState : public ITutorialState {
public:
    explicit UpgradeBrainrotState(TutorialController& tutorial) : _tutorial(tutorial) {}
    void Enter() override { _upgraded = false; }
    void Execute() override;
    void Exit() override {}
    void OnUpgrade() { _upgraded = true; }

private:
    TutorialController& _tutorial;
    bool _upgraded = false;
};

}  // namespace game::tutorial
