/*
 * Posts each touch and then runs a frame, so that the engine handles one phase before the next
 * arrives. A tap is a press and a release, and so takes two frames.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace test {

/// A bare engine with fingers. Each touch takes one frame.
class TouchTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    static Vec2 Centre(const engine::Component& widget) { return engine::ui::ScreenCentre(widget.GetObject()); }

    void Down(int finger, Vec2 at) { Touch({finger, engine::input::TouchPhase::Down, at}); }
    void Move(int finger, Vec2 to) { Touch({finger, engine::input::TouchPhase::Move, to}); }
    void Up(int finger, Vec2 at) { Touch({finger, engine::input::TouchPhase::Up, at}); }
    void Tap(Vec2 at) {
        // Finger 9 leaves the low numbers to fingers that a test holds down meanwhile.
        Down(9, at);
        Up(9, at);
    }
    void Tap(const engine::Component& widget) { Tap(Centre(widget)); }

private:
    void Touch(engine::input::Touch touch) {
        engine::input::PostTouch(touch);
        Step();
    }
};

}  // namespace test
