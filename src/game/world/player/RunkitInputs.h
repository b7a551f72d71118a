#pragma once

#include "engine/scene/Component.h"
#include "game/core/Layers.h"

namespace game {

/// What the player is asking the body to do. The on-screen controls and the body's `PlayerInput` write it.
class RunkitInputs : public Component {
public:
    Vec2 move{};  ///< x right, y forward.
    Vec2 look{};
    bool jump = false;            ///< Consumed by the controller.
    bool sprint = false;          ///< The attack button, held.
    bool analogMovement = false;  ///< Scales the speed by the stick's tilt.
    bool cursorLocked = true;
    bool cursorInputForLook = true;
    bool jetpackUp = false;
    bool jetpackDown = false;

    void MoveInput(Vec2 value) { move = value; }
    void LookInput(Vec2 value) { look = value; }
    void JumpInput(bool pressed) { jump = pressed; }
    void SprintInput(bool pressed) { sprint = pressed; }
    void JetpackUpInput(bool pressed) { jetpackUp = pressed; }
    void JetpackDownInput(bool pressed) { jetpackDown = pressed; }

    // The engine's input messages.
    void OnMove(Vec2 value) { MoveInput(value); }
    void OnLook(Vec2 value);
    void OnJump(bool pressed) { JumpInput(pressed); }
    void OnSprint(bool pressed) { SprintInput(pressed); }

    static void SetCursorState(bool locked);

protected:
    void OnCreate() override;
};

}  // namespace game
