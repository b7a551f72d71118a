/*
 * Queues what the host posts and plays it back in order during Phase::Input. The Post functions
 * only append to one deque; DeliverAll takes events off its front, and the Deliver overloads
 * update the held fingers and keys before they emit, so a listener that polls finds the event
 * already counted. Delivery stops at a release whose press came in the same frame, which leaves it
 * and everything behind it for the next frame. A pause drops whatever is still waiting.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"

namespace engine::input {
namespace {

struct KeyChange {
    Key key;
    bool down;
};
struct BackPress {};
using QueuedEvent = std::variant<Touch, KeyChange, std::string, BackPress>;

class InputQueue : public Referable {
public:
    InputQueue() {
        OnPhase(Phase::Input).Connect(*this, &InputQueue::DeliverAll);
        App().onPause.Connect(*this, [this](bool paused) {
            if (paused) ReleaseEverything();
        });
    }

    void CancelFingers() {
        // The list is emptied before the first signal goes out, so a listener that polls finds
        // none of these fingers, and an Up that arrives for one later is dropped as not held.
        for (const Touch& held : std::exchange(fingers, {})) {
            onTouch.Emit({held.finger, TouchPhase::Cancel, held.position});
        }
    }

    std::deque<QueuedEvent> events;
    std::vector<Touch> fingers;
    std::set<Key> keys;
    Signal<Touch> onTouch;
    Signal<Key, bool> onKey;
    Signal<std::string> onText;
    Signal<> onBack;
    // Doubles as the flag for a capture: while it is set, text and key presses are swallowed.
    std::function<void()> capturedBack;
    bool textRequested = false;
    bool cursorLocked = false;

private:
    void DeliverAll() {
        _newFingers.clear();
        _newKeys.clear();
        // When Down and Up of finger 3 are posted together, Down is delivered and Up stays at the
        // front; in the next frame _newFingers starts empty and Up goes through.
        while (!events.empty() && !ReleasesNewPress(events.front())) {
            // The event leaves the queue before it is delivered, since a listener may post more or
            // cause the queue to be cleared.
            const QueuedEvent event = std::move(events.front());
            events.pop_front();
            std::visit([this](const auto& each) { Deliver(each); }, event);
        }
    }

    bool ReleasesNewPress(const QueuedEvent& event) const {
        if (const auto* touch = std::get_if<Touch>(&event)) {
            // Only an Up waits; a Cancel goes through even in the frame of its press.
            return touch->phase == TouchPhase::Up && _newFingers.contains(touch->finger);
        }
        const auto* change = std::get_if<KeyChange>(&event);
        return change && !change->down && _newKeys.contains(change->key);
    }

    void Deliver(const Touch& touch) {
        const auto held = std::ranges::find(fingers, touch.finger, &Touch::finger);
        // A Down needs a finger that is not held, and the other phases need one that is; this also
        // keeps `held` valid in the branches below.
        if ((held == fingers.end()) != (touch.phase == TouchPhase::Down)) return;
        if (touch.phase == TouchPhase::Down) {
            fingers.push_back(touch);
            _newFingers.insert(touch.finger);
        } else if (touch.phase == TouchPhase::Move) {
            *held = touch;
        } else {
            fingers.erase(held);
        }
        onTouch.Emit(touch);
    }

    void Deliver(KeyChange change) {
        // Releases still pass during a capture, so a key held when it began does not stay down.
        if (change.down && capturedBack) return;
        // A keyboard repeat is not inserted again, so it does not hold back the release, but it is
        // still emitted.
        if (change.down && keys.insert(change.key).second) _newKeys.insert(change.key);
        if (!change.down && !keys.erase(change.key)) return;
        onKey.Emit(change.key, change.down);
    }

    void Deliver(const std::string& text) {
        if (!capturedBack) onText.Emit(text);
    }

    void Deliver(BackPress) {
        if (!capturedBack) return onBack.Emit();
        Guarded(std::function(capturedBack));  // A copy, since it may end the capture.
    }

    void ReleaseEverything() {
        events.clear();
        CancelFingers();
        // All keys are up before the first release is heard, so a listener that polls IsDown never
        // sees half of them still held.
        for (const Key key : std::exchange(keys, {})) onKey.Emit(key, false);
    }

    std::set<int> _newFingers;  ///< Pressed in this frame.
    std::set<Key> _newKeys;
};

InputQueue& Queue() {
    return RunLocal<InputQueue>();
}

}  // namespace

void PostTouch(Touch touch) {
    Queue().events.emplace_back(touch);
}
void PostKey(Key key, bool down) {
    Queue().events.emplace_back(KeyChange{key, down});
}
void PostText(std::string text) {
    Queue().events.emplace_back(std::move(text));
}
void PostBack() {
    Queue().events.emplace_back(BackPress{});
}

Signal<Touch>& OnTouch() {
    return Queue().onTouch;
}
Signal<Key, bool>& OnKey() {
    return Queue().onKey;
}
Signal<std::string>& OnText() {
    return Queue().onText;
}
Signal<>& OnBack() {
    return Queue().onBack;
}

std::span<const Touch> Fingers() {
    return Queue().fingers;
}

const Touch* FindFinger(int finger) {
    const auto fingers = Fingers();
    const auto found = std::ranges::find(fingers, finger, &Touch::finger);
    // Points into the live list, so it must not be kept: the next press or release may move or
    // remove the entry.
    return found == fingers.end() ? nullptr : &*found;
}

bool IsDown(Key key) {
    return Queue().keys.contains(key);
}
void CancelFingers() {
    Queue().CancelFingers();
}

void CaptureKeys(std::function<void()> onBack) {
    Queue().capturedBack = std::move(onBack);
}

void RequestTextInput(bool wanted) {
    Queue().textRequested = wanted;
}
bool IsTextInputRequested() {
    return Queue().textRequested;
}

void LockCursor(bool locked) {
    Queue().cursorLocked = locked;
}
bool IsCursorLocked() {
    return Queue().cursorLocked;
}

}  // namespace engine::input
