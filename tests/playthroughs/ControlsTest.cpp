/*
 * Feeds raw touches with separate finger numbers to the play controls and checks that stick,
 * camera and jump work together and let go properly. The fixture enters play first and then looks
 * up the stick's pixel, which later touches are measured from.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Joystick.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using input::TouchPhase;

/// The shipped play controls under several fingers, as a player holds them.
class Controls : public StealTest {
protected:
    Controls() {
        PlayAlone();
        stick = PixelOf("Controls/joystick");
    }

    static Vec2 PixelOf(std::string_view target) { return harness::PixelOf(Find(target)).value(); }
    static float CameraYaw() { return YawOf(Camera::Main()->GetObject().Forward()); }
    static Vec3 Position() { return RequirePlayer().GetObject().Position(); }

    Vec2 stick{};
    const Vec2 middle = Vec2(App().screenSize) / 2.f;
};

TEST_F(Controls, TheStickTheCameraAndJumpTakeThreeFingersAtOnce) {
    const Vec3 start = Position();
    const float yaw = CameraYaw();
    Touch(0, TouchPhase::Down, stick);
    Touch(0, TouchPhase::Move, stick + Vec2(0, 150));
    Touch(1, TouchPhase::Down, middle);
    // Drags in six moves of 20 pixels, ending 120 to the right, as a real finger would rather than
    // in one leap.
    for (int i = 1; i <= 6; ++i) Touch(1, TouchPhase::Move, middle + Vec2(20 * i, 0));
    Touch(2, TouchPhase::Down, PixelOf("Controls/jumpButton"));
    Wait(0.2f);
    EXPECT_GT(Position().y, start.y + 2) << "it jumps";
    // Multiplying by (1, 0, 1) drops the height, so the jump cannot pass for running.
    EXPECT_GT(Distance(Position() * Vec3(1, 0, 1), start * Vec3(1, 0, 1)), 5) << "it runs";
    EXPECT_GT(std::abs(CameraYaw() - yaw), 10) << "the camera turns";

    for (const int finger : {0, 1, 2}) Touch(finger, TouchPhase::Up, middle);
    Wait(1);
    const Vec3 rest = Position();
    Wait(0.5f);
    EXPECT_LT(Distance(Position(), rest), 0.01f) << "nothing is left held";
}

TEST_F(Controls, APopupThatOpensUnderAHeldStickLeavesNothingHeld) {
    const Vec3 start = Position();
    Touch(0, TouchPhase::Down, stick);
    Touch(0, TouchPhase::Move, stick + Vec2(0, 150));
    Wait(0.3f);
    ASSERT_GT(Distance(Position(), start), 3);
    const Vec2 shop = PixelOf("skinShopButton");
    Touch(1, TouchPhase::Down, shop);
    Touch(1, TouchPhase::Up, shop);
    UntilPopup("SkinShopPopup");
    // Finger 0 stays down through the popup and moves both under it and after it. The stick must
    // read zero all the same until a new touch begins.
    Touch(0, TouchPhase::Move, stick + Vec2(150, 0));
    Tap("closeButton");
    UntilGone("SkinShopPopup");

    Touch(0, TouchPhase::Move, stick + Vec2(0, -150));
    EXPECT_EQ(Find("Controls/joystick").Get<ui::Joystick>()->Value(), Vec2(0));
    Wait(1);  // The player slows down as it would after letting go.
    const Vec3 rest = Position();
    Wait(0.5f);
    EXPECT_LT(Distance(Position(), rest), 0.01f) << "that finger stays cancelled";
    Touch(0, TouchPhase::Up, stick);
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
}  // namespace test
