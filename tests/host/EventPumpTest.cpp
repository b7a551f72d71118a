/*
 * Pushes SDL events into the real queue and checks what the engine sees of them. The helpers build
 * one event each and queue it; nothing reaches the engine until Pump() hands the waiting events
 * over and runs a frame. A test therefore queues a batch, pumps once and then reads the fingers,
 * keys or app state. The window is an offscreen one.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/App.h"
#include "engine/scene/Object.h"
#include "host/EventPump.h"
#include "host/Window.h"
#include "support/EngineTest.h"

namespace host {
namespace {

using namespace engine;
using input::Key;

constexpr glm::ivec2 kSize{1280, 720};

/// The system's events, as the window hands them over, on their way into the engine.
class EventPumpTest : public test::EngineTest {
protected:
    EventPumpTest() {
        App().screenSize = kSize;
        Pump();  // Whatever the window itself has to say.
    }

    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // failure, so only 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    /// `x` and `y` are shares of the window, from its top left.
    static void Finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y};
        Push(event);
    }
    static void Mouse(SDL_EventType type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.button = {.type = type,
                        .button = button,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .x = x,
                        .y = y};
        Push(event);
    }
    static void Press(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{};
        event.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                     .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                     .repeat = static_cast<Uint8>(repeat),
                     .keysym = {.scancode = code}};
        Push(event);
    }
    static void Happen(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        Push(event);
    }

    /// Hands the waiting events over and runs a frame. False once it is time to quit.
    bool Pump() {
        // The events go in first and the frame runs after them, so the checks that follow see
        // their effect. The answer is kept until the frame is done.
        const bool going = pump.Pump();
        Step();
        return going;
    }

    /// The engine's number and position of each finger that is down, oldest first.
    static std::vector<std::pair<int, Vec2>> Fingers() {
        std::vector<std::pair<int, Vec2>> fingers;
        for (const input::Touch& touch : input::Fingers()) fingers.emplace_back(touch.finger, touch.position);
        return fingers;
    }

    // Has to stay above `pump`, which is built from it: members are created in this order and
    // destroyed in reverse.
    Window window{Window::Kind::Offscreen, kSize};
    EventPump pump{window, *run};
};

TEST_F(EventPumpTest, FingersGetSmallNumbersThatAreUsedAgainAndTheLeftButtonIsOneMore) {
    using Seen = std::vector<std::pair<int, Vec2>>;
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 5, 0.75f, 0.875f);
    Pump();
    // The engine measures upwards from the bottom in pixels, while SDL measures shares downwards
    // from the top. A finger at 0.25, 0.25 is therefore at x = 0.25 x 1280 = 320 and y = 0.75 x
    // 720 = 540.
    EXPECT_EQ(Fingers(), (Seen{{0, {320, 540}}, {1, {640, 360}}, {2, {960, 90}}}));

    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.75f);
    Pump();
    // Finger 77 has given up number 1, so this one gets it, the lowest that is free. It still
    // comes after number 2 in the list, which goes by age.
    Finger(SDL_FINGERDOWN, 9, 0.1f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 180);
    Pump();
    // The left button appears as finger -1, with its y turned over as well: 720 - 180 = 540. The
    // right button leaves no trace.
    EXPECT_EQ(Fingers(), (Seen{{0, {640, 180}}, {2, {960, 90}}, {1, {128, 360}}, {-1, {640, 540}}}));

    for (const SDL_FingerID id : {1001, 5, 9}) Finger(SDL_FINGERUP, id, 0, 0);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 180);
    Pump();
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(EventPumpTest, KeysTheBackButtonAndTheAppsLifeReachTheEngine) {
    int backs = 0;
    input::OnBack().Connect(Object::Create("listener"), [&] { ++backs; });
    Press(SDL_SCANCODE_W, true);
    Press(SDL_SCANCODE_ESCAPE, true);
    // Marked as a repeat, as when the key is held down. It must not count as a second press, so
    // one step back is expected.
    Press(SDL_SCANCODE_ESCAPE, true, true);
    Pump();
    EXPECT_TRUE(input::IsDown(Key::W));
    EXPECT_EQ(backs, 1);
    Press(SDL_SCANCODE_W, false);
    Pump();
    EXPECT_FALSE(input::IsDown(Key::W));

    Happen(SDL_APP_WILLENTERBACKGROUND);
    Pump();
    EXPECT_TRUE(App().paused);
    Happen(SDL_APP_DIDENTERFOREGROUND);
    Pump();
    EXPECT_FALSE(App().paused);

    // Shows that the pump still says to go on, so that the false after the next event can only
    // come from SDL_QUIT.
    EXPECT_TRUE(Pump());
    Happen(SDL_QUIT);
    EXPECT_FALSE(Pump());
}

}  // namespace
}  // namespace host
