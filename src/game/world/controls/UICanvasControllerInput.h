#pragma once

#include "game/modes/find/BoosterType.h"
#include "game/world/Fwd.h"

namespace game {

/// Passes the on-screen joystick and buttons on to the player's input record.
class UICanvasControllerInput : public Component {
public:
    Ref<Object> jumpObj;
    Ref<Object> moveUpObj;  ///< With `moveDownObj`, takes the jump button's place during a jetpack flight.
    Ref<Object> moveDownObj;
    Ref<Object> moveControllerObj;

    void SetRunkitInputs(RunkitInputs& inputs);

    void VirtualMoveInput(Vec2 value);
    void VirtualLookInput(Vec2 value);
    void VirtualJumpInput(bool pressed);
    /// The attack button.
    void VirtualSprintInput(bool pressed);
    void VirtualJetpackUpInput(bool pressed);
    void VirtualJetpackDownInput(bool pressed);

    void ActiveButtons(BoosterType boosterType, bool isBoost);

protected:
    void Start() override;

private:
    Ref<RunkitInputs> _inputs;
};

/// Keeps the player's input component from switching control schemes by itself.
class MobileDisableAutoSwitchControls : public Component {
public:
    void SetPlayerInput(PlayerInput& playerInput);
    void DisableAutoSwitchControls();

protected:
    void Start() override { DisableAutoSwitchControls(); }

private:
    Ref<PlayerInput> _playerInput;
};

}  // namespace game
