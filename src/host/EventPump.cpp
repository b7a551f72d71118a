/*
 * Drains SDL's event queue once per call of Pump and passes each event on: keys, text and touches
 * to the engine's input, window and app changes to pause and focus. Mouse and fingers both become
 * touches, in screen pixels with y growing upwards. A quit request is remembered in a flag, so the
 * rest of the queue is still handled before Pump reports it.
 */
#include "host/EventPump.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "host/Window.h"

namespace host {
namespace {

using namespace engine;
using input::Key;
using input::TouchPhase;

// Finger numbers are indexes from 0, so the mouse can't collide with one.
constexpr int kMouseFinger = -1;
// Marks an entry of _fingers as free for the next finger.
constexpr int64_t kLiftedFinger = INT64_MIN;
constexpr int kPausedWaitMs = 100;

// By position, so that the movement keys form a cross on every keyboard layout.
constexpr std::pair<SDL_Scancode, Key> kKeyBindings[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
};

void PostKeyEvent(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Scancode code = event.keysym.scancode;
    // Only a fresh press counts as back; holding the key down would otherwise post it again with
    // every repeat. Bound keys below do pass their repeats on.
    if (down && !event.repeat && (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK)) input::PostBack();
    for (const auto& [bound, key] : kKeyBindings) {
        if (bound == code) input::PostKey(key, down);
    }
}

}  // namespace

bool EventPump::Pump() {
    // With a null event SDL leaves what arrived in the queue for the loop below. The wait ends
    // after 100 ms at the latest, so a paused program still returns to its caller regularly.
    if (App().paused) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return !_quit;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: _run.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: _run.SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKeyEvent(event.key); break;
        case SDL_TEXTINPUT: input::PostText(event.text.text); break;
        case SDL_FINGERDOWN: PostFinger(TouchPhase::Down, event); break;
        case SDL_FINGERMOTION: PostFinger(TouchPhase::Move, event); break;
        case SDL_FINGERUP: PostFinger(TouchPhase::Up, event); break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held; a hovering mouse is no touch.
            if (event.motion.state & SDL_BUTTON_LMASK) PostMouse(TouchPhase::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up, event.button.x,
                      event.button.y);
            break;
        default: break;
    }
}

void EventPump::HandleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _run.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _run.SetPaused(false); break;
        // Losing focus is only announced; it doesn't pause the run as minimizing does.
        case SDL_WINDOWEVENT_FOCUS_GAINED: App().onFocus.Emit(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: App().onFocus.Emit(false); break;
        default: break;
    }
}

void EventPump::PostMouse(TouchPhase phase, int x, int y) const {
    const Vec2 points = _window.PointSize();
    // SDL counts y down from the top, in window points, which may differ from pixels. In a window
    // of 1280x720 points with a screen of 2560x1440, (320, 180) flips to (320, 540), becomes the
    // fraction (0.25, 0.75) and lands on (640, 1080).
    input::PostTouch({kMouseFinger, phase, Vec2(x, points.y - y) / points * App().screenSize});
}

void EventPump::PostFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A track pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // Looks for the finger's own entry, then a free one, then adds one. Fingers 7 and 9 get
    // numbers 0 and 1; once 7 lifts, a new finger 12 takes 0 while 9 keeps 1. Entries are never
    // removed, as that would renumber fingers still down.
    auto slot = std::ranges::find(_fingers, finger.fingerId);
    if (slot == _fingers.end()) slot = std::ranges::find(_fingers, kLiftedFinger);
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = phase == TouchPhase::Up ? kLiftedFinger : finger.fingerId;
    // SDL gives finger positions as fractions of the window from 0 to 1, so they need only the
    // flip and the scaling.
    input::PostTouch(
        {static_cast<int>(slot - _fingers.begin()), phase, Vec2(finger.x, 1 - finger.y) * App().screenSize});
}

}  // namespace host
