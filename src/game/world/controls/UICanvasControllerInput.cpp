/*
 * Forwards the values of on-screen controls to one input record, which has to be handed over
 * first; until then they are dropped. It also swaps the jump button for the two vertical buttons
 * when a booster event reports a flight. A second component sets a flag on the player's input, if
 * it has been given one.
 */
#include "game/world/controls/UICanvasControllerInput.h"

#include "engine/input/PlayerInput.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/world/player/RunkitInputs.h"

namespace game {

void UICanvasControllerInput::Start() {
    if (const auto manager = FindTheBrainrotManager::Instance()) {
        manager->OnUsingBoost.Connect(*this, &UICanvasControllerInput::ActiveButtons);
    }
    // Puts the buttons in their grounded arrangement, whether or not there is a manager to send
    // events.
    ActiveButtons(BoosterType::Jectpack, false);
}

void UICanvasControllerInput::SetRunkitInputs(RunkitInputs& inputs) {
    _inputs = inputs;
}

void UICanvasControllerInput::VirtualMoveInput(Vec2 value) {
    if (_inputs) _inputs->MoveInput(value);
}

void UICanvasControllerInput::VirtualLookInput(Vec2 value) {
    if (_inputs) _inputs->LookInput(value);
}

void UICanvasControllerInput::VirtualJumpInput(bool pressed) {
    if (_inputs) _inputs->JumpInput(pressed);
}

void UICanvasControllerInput::VirtualSprintInput(bool pressed) {
    if (_inputs) _inputs->SprintInput(pressed);
}

void UICanvasControllerInput::VirtualJetpackUpInput(bool pressed) {
    if (_inputs) _inputs->JetpackUpInput(pressed);
}

void UICanvasControllerInput::VirtualJetpackDownInput(bool pressed) {
    if (_inputs) _inputs->JetpackDownInput(pressed);
}

void UICanvasControllerInput::ActiveButtons(BoosterType boosterType, bool isBoost) {
    // Events of other boosters must not touch the buttons, or one ending in mid-flight would bring
    // the jump button back.
    if (boosterType != BoosterType::Jectpack) return;
    jumpObj->SetActive(!isBoost);
    moveUpObj->SetActive(isBoost);
    moveDownObj->SetActive(isBoost);
}

void MobileDisableAutoSwitchControls::SetPlayerInput(PlayerInput& playerInput) {
    _playerInput = playerInput;
}

void MobileDisableAutoSwitchControls::DisableAutoSwitchControls() {
    if (_playerInput) _playerInput->neverAutoSwitchControlSchemes = true;
}

}  // namespace game
