#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

/// Turns the keyboard into a player's input messages: WASD or the arrows move, Space jumps and F attacks. Each is sent
/// only when its value changes, so the keys never overwrite what the on-screen controls hold.
class PlayerInput : public Component {
public:
    Signal<Vec2> onMove;  ///< x right, y forward; unit length or zero.
    Signal<bool> onJump;
    Signal<bool> onSprint;

    /// Asks that no device take over from another. None does here: the keys and the touch controls always work
    /// together.
    bool neverAutoSwitchControlSchemes = false;

protected:
    void OnCreate() override;
    void OnEnable() override { SendChanges(); }
    void OnDisable() override { SendChanges(); }

private:
    void SendChanges();
    bool Held(input::Key key) const;

    Vec2 _move{};
    bool _jump = false;
    bool _sprint = false;
};

}  // namespace engine
