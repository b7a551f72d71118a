#pragma once

#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;

namespace host {

/// A window with a current OpenGL ES 3 context. It must outlive everything that draws.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen,  ///< Only the context; needs no display.
    };

    /// Throws when there is no display, or no OpenGL ES 3.
    Window(Kind kind, glm::ivec2 size);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are smaller than the points that mouse events count.
    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;

    /// Follows what the game asks of the device: vertical sync, an awake screen, the keyboard and the cursor lock.
    void FollowRequests();
    void Swap();

private:
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<bool> _verticalSync;
};

}  // namespace host
