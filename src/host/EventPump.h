#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace host {

class Window;

/// Turns the system's events into the engine's input, pause and focus.
class EventPump {
public:
    EventPump(const Window& window, engine::Engine& run) : _window(window), _run(run) {}

    /// Handles every waiting event; while the app is paused it sleeps until there is one. False when it is time to
    /// quit.
    bool Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void PostMouse(engine::input::TouchPhase phase, int x, int y) const;
    void PostFinger(engine::input::TouchPhase phase, const SDL_Event& event);

    const Window& _window;
    engine::Engine& _run;
    std::vector<int64_t> _fingers;  ///< The system's id for each of our finger numbers; lifted ones are used again.
    bool _quit = false;
};

}  // namespace host
