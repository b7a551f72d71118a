/*
 * Runs the tutorial as a state machine: Update executes the current state, and the states
 * themselves call ChangeState to move on. An interruption while carrying goes back to catching,
 * with a carrying state kept aside for GetNextAfterCatch to return to.
 */
#include "game/world/tutorial/TutorialController.h"

#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/player/ThirdPersonController.h"
#include "game/world/tutorial/TutorialStates.h"

namespace game {

void TutorialController::Start() {
    StartRoutine(BindPlayer());
    GameSingleton::Instance()->TutorialController = this;
    Subscribe<Events::OnPlayerInterruptedEvent>([this] { OnPlayerInterrupted(); });
}

Routine TutorialController::BindPlayer() {
    co_await NextFrame();
    if (ServiceLocator::Resolve<PlayerDataController>().IsTutorialDone()) co_return;
    player = GameSingleton::Instance()->thirdPersonController->GetObject();
}

void TutorialController::Update() {
    // The copy keeps a state alive that changes to the next from inside itself.
    if (const auto state = _currentState) state->Execute();
}

void TutorialController::ChangeState(std::shared_ptr<ITutorialState> newState) {
    // The old state leaves before the new one enters, because a guiding state hides the shared
    // line in Exit; the other way round it would hide the line its successor had just shown.
    if (_currentState) _currentState->Exit();
    _currentState = std::move(newState);
    if (_currentState) _currentState->Enter();
}

std::shared_ptr<ITutorialState> TutorialController::GetNextAfterCatch() {
    // The exchange empties the slot, so a kept state is resumed once.
    if (_resumeState) return std::exchange(_resumeState, nullptr);
    return std::make_shared<tutorial::CarryBrainrotState>(*this);
}

void TutorialController::OnPlayerInterrupted() {
    if (!dynamic_cast<tutorial::CarryBrainrotState*>(CurrentState())) return;
    // Must come before the change of state: entering the catching step may point currentBrainrot
    // at another one.
    if (currentBrainrot) currentBrainrot->SetKidNapped(false);
    _resumeState = std::make_shared<tutorial::CarryBrainrotState>(*this);
    ChangeState(std::make_shared<tutorial::CatchBrainrotState>(*this));
}

}  // namespace game
