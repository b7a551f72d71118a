/*
 * Passes input messages into plain fields that other code reads. OnCreate connects move, jump and
 * sprint only if a PlayerInput is present, and any change of focus, gained or lost, applies
 * cursorLocked again.
 */
#include "game/world/player/RunkitInputs.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"

namespace game {

void RunkitInputs::OnCreate() {
    App().onFocus.Connect(*this, [this](bool) { SetCursorState(cursorLocked); });
    if (auto* keys = Get<PlayerInput>()) {
        keys->onMove.Connect(*this, &RunkitInputs::OnMove);
        keys->onJump.Connect(*this, &RunkitInputs::OnJump);
        keys->onSprint.Connect(*this, &RunkitInputs::OnSprint);
    }
}

void RunkitInputs::OnLook(Vec2 value) {
    if (cursorInputForLook) LookInput(value);
}

void RunkitInputs::SetCursorState(bool locked) {
    input::LockCursor(locked);
}

}  // namespace game
