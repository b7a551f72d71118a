/*
 * Works out move, jump and sprint afresh from the held keys at every key signal and whenever the
 * component is switched on or off, and emits only what differs from the value last sent.
 */
#include "engine/input/PlayerInput.h"

#include <utility>

namespace engine {
namespace {

template <class Value>
void SendIfChanged(Value& sent, Value now, const Signal<Value>& message) {
    if (std::exchange(sent, now) != now) message.Emit(now);
}

}  // namespace

using input::Key;

void PlayerInput::OnCreate() {
    input::OnKey().Connect(*this, [this](Key, bool) { SendChanges(); });
}

void PlayerInput::SendChanges() {
    const auto either = [this](Key letter, Key arrow) { return Held(letter) || Held(arrow) ? 1.f : 0.f; };
    // Opposite keys cancel out; W with D gives (1, 1), which becomes about (0.71, 0.71) once
    // normalized.
    const Vec2 move{either(Key::D, Key::Right) - either(Key::A, Key::Left),
                    either(Key::W, Key::Up) - either(Key::S, Key::Down)};
    SendIfChanged(_move, Normalized(move), onMove);
    SendIfChanged(_jump, Held(Key::Space), onJump);
    SendIfChanged(_sprint, Held(Key::F), onSprint);
}

bool PlayerInput::Held(Key key) const {
    // Reads as released when not live, so disabling sends zero and false for whatever was held.
    return IsLive() && input::IsDown(key) && !input::IsTextInputRequested();
}

}  // namespace engine
