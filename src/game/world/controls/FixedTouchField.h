#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Turns a drag on the `ui::TouchZone` of its object into a movement per frame.
class FixedTouchField : public Component {
public:
    Vec2 TouchDist{};       ///< Pixels that the finger moved in the last frame; zero when there is none.
    Ref<Object> rotateTUT;  ///< The hint that the first drag hides.

    void StopTouch();
    /// Whether a drag area lies under this pixel, be it covered or not.
    static bool IsFixed(Vec2 screenPos);

protected:
    void OnCreate() override;
    void OnDisable() override { StopTouch(); }
    void Update() override;

private:
    void OnPointerDown(const ui::Pointer& pointer);

    Vec2 _pointerOld{};
    int _pointerId = 0;
    bool _pressed = false;
};

}  // namespace game
