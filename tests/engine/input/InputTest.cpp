/*
 * Posts touches and keys as a platform would, advances frames with Step and checks what reaches
 * the listeners. The fixture's constructor connects three lists to the touch signal and to the
 * player's move and jump signals, so each test reads a history and not just a final state. Posted
 * events are expected to take effect in a later Step, not at the call.
 */
#include <gmock/gmock.h>

#include "engine/input/PlayerInput.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using input::Key;
using input::TouchPhase;
using testing::ElementsAre;

class InputTest : public test::EngineTest {
protected:
    InputTest() {
        input::OnTouch().Connect(player, [this](const input::Touch& touch) { phases.push_back(touch.phase); });
        player.onMove.Connect(player, [this](Vec2 move) { moves.push_back(move); });
        player.onJump.Connect(player, [this](bool down) { jumps.push_back(down); });
    }

    /// The player lets go of its keys as the run ends, which must happen while the lists below are still there.
    ~InputTest() override { run.reset(); }

    PlayerInput& player = Object::Create("Player").Add<PlayerInput>();
    std::vector<TouchPhase> phases;
    std::vector<Vec2> moves;
    std::vector<bool> jumps;
};

TEST_F(InputTest, TheQuickestTapIsDownForAWholeFrame) {
    input::PostTouch({3, TouchPhase::Down, {10, 20}});
    input::PostKey(Key::Space, true);
    input::PostKey(Key::Space, false);
    // Press and release are both queued before the first frame. That frame may show only the
    // press; the release has to wait for the second.
    input::PostTouch({3, TouchPhase::Up, {10, 20}});
    Step();
    EXPECT_NE(input::FindFinger(3), nullptr);
    EXPECT_THAT(jumps, ElementsAre(true));
    Step();
    EXPECT_TRUE(input::Fingers().empty());
    EXPECT_THAT(jumps, ElementsAre(true, false));
}

TEST_F(InputTest, APauseCancelsFingersForGoodAndReleasesKeys) {
    input::PostTouch({0, TouchPhase::Down});
    input::PostKey(Key::W, true);
    Step();
    run->SetPaused(true);
    run->SetPaused(false);
    // The finger was cancelled by the pause, so its late events must add no phase. W is not posted
    // as released either: the final zero move comes from the pause.
    input::PostTouch({0, TouchPhase::Move});
    input::PostTouch({0, TouchPhase::Up});
    Step();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Down, TouchPhase::Cancel));
    EXPECT_THAT(moves, ElementsAre(Vec2(0, 1), Vec2(0, 0)));
}

TEST_F(InputTest, KeysSteerOnlyWhenTheDirectionChangesAndNobodyTypes) {
    input::RequestTextInput(true);
    input::PostKey(Key::A, true);
    input::PostKey(Key::A, false);
    // Two frames, since a tap's release comes one frame after its press. Both must be used up
    // before typing ends.
    Step(2);
    input::RequestTextInput(false);
    for (const Key key : {Key::D, Key::Right, Key::F, Key::Up}) input::PostKey(key, true);
    Step();
    // Right repeats the direction of D and adds no entry. Up changes it within the same frame, and
    // the diagonal is scaled to length 1.
    EXPECT_THAT(moves, ElementsAre(Vec2(1, 0), Normalized(Vec2(1, 1))));
}

}  // namespace
