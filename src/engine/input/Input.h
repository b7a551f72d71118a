#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// Fingers, keys and text. The host or the harness posts them; they are delivered in order in `Phase::Input`. Whatever
/// is pressed stays down for at least one frame, so that code which polls it sees even the quickest tap.
namespace engine::input {

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
    int finger = 0;  ///< The same from down to up.
    TouchPhase phase = TouchPhase::Down;
    Vec2 position{};  ///< Pixels from the bottom left.
};

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Left,
    Down,
    Right,
    Space,
    F,
    Backspace,
    Enter,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6
};

void PostTouch(Touch touch);
void PostKey(Key key, bool down);
/// UTF-8.
void PostText(std::string text);
void PostBack();

/// Every finger is heard going down, then moving, then exactly once either up or cancelled.
Signal<Touch>& OnTouch();
/// A held key may be heard going down again, as the keyboard repeats it.
Signal<Key, bool>& OnKey();
Signal<std::string>& OnText();
/// The device's back button.
Signal<>& OnBack();

/// The latest event of each finger that is down, oldest finger first.
std::span<const Touch> Fingers();
/// Null when that finger is not down.
const Touch* FindFinger(int finger);
bool IsDown(Key key);

/// Cancels every held finger at once; nothing more is heard of them. A pause does this, and releases the keys.
void CancelFingers();

/// For something that takes all input: keys and text are not heard, and the back button goes to `onBack` alone.
/// An empty function ends the capture.
void CaptureKeys(std::function<void()> onBack);

/// A text field asks for the keyboard while it is being edited; keys do not steer the player meanwhile.
void RequestTextInput(bool wanted);
bool IsTextInputRequested();

/// Asks that the mouse stay inside the window while it drags.
void LockCursor(bool locked);
bool IsCursorLocked();

}  // namespace engine::input
