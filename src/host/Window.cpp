#include "host/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/input/Input.h"

namespace host {
namespace {

constexpr const char* kWindowTitle = "Brainrot Heist";
constexpr glm::ivec2 kSmallestWindow{320, 180};

/// The video drivers to try on a desktop. Left to itself, SDL falls back on one that shows nothing.
const char* DisplayDrivers() {
    // Without that folder Wayland's library only writes a complaint of its own.
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Has freed pictures and buffers go back to the system. Left to itself, glibc soon puts them in its heap, where they
/// leave holes that it keeps.
void KeepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 512 << 10, kSpareHeap = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
#endif
}

}  // namespace

Window::Window(Kind kind, glm::ivec2 size) {
    KeepLargeBlocksOffTheHeap();
    const bool onScreen = kind == Kind::OnScreen;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // On screen, SIGINT and SIGTERM become the same event as closing the window. SDL would leave an ignored one
    // alone, and a shell starts its background jobs with SIGINT ignored.
    if (onScreen) std::signal(SIGINT, SIG_DFL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
    if (!onScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (!_window) Fail("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("cannot start OpenGL ES 3");
    if (onScreen) SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
}

Window::~Window() {
    Close();
}

void Window::Fail(const char* what) {
    const std::runtime_error error(fmt::format("{} ({})", what, SDL_GetError()));
    Close();
    throw error;
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::FollowRequests() {
    const engine::AppState& app = engine::App();
    if (_verticalSync != app.verticalSync) SDL_GL_SetSwapInterval(app.verticalSync);
    _verticalSync = app.verticalSync;

    app.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    const bool typing = engine::input::IsTextInputRequested();
    if (typing != SDL_IsTextInputActive()) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    // The mouse is a finger, so it is held in the window only while it drags.
    const bool confined = engine::input::IsCursorLocked() && SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    if (confined != SDL_GetWindowMouseGrab(_window)) SDL_SetWindowMouseGrab(_window, confined ? SDL_TRUE : SDL_FALSE);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace host
