/*
 * Checks the timing of routines, tasks, timers and tweens by stepping the clock and comparing
 * counters or notes. Work started through the owner component ends when its object is destroyed,
 * while deactivation ends routines but not tasks. The coroutines at the top are the shared
 * workload: NoteAll waits for two Notes, and each Note waits for a Fetch.
 */
#include <gmock/gmock.h>

#include "engine/async/Tween.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct AsyncTest : test::EngineTest {
    Object& object = Object::Create("object");
    Component& owner = object.Add<Component>();
};

Routine CountFrames(int* count, const Handle* stopAtThree = nullptr) {
    for (;;) {
        // The handle is read only at the third count, two frames after the start, by when the
        // caller has assigned it.
        if (++*count == 3 && stopAtThree) stopAtThree->Stop();
        co_await NextFrame();
    }
}

Task<int> Fetch(float seconds, int value) {
    co_await Seconds(seconds);
    if (value < 0) throw std::runtime_error("expected");
    co_return value;
}

Task<> Note(std::vector<int>* notes, float seconds, int value) {
    const int fetched = co_await Fetch(seconds, value);
    notes->push_back(fetched);
}

Task<> NoteAll(std::vector<int>* notes, int second) {
    std::vector<Task<>> tasks;
    tasks.push_back(Note(notes, 2, 1));
    tasks.push_back(Note(notes, 1, second));
    co_await WhenAll(std::move(tasks));
    notes->push_back(0);
}

TEST_F(AsyncTest, NothingIsCalledAgainOnceItsOwnerIsDestroyed) {
    int calls = 0;
    owner.StartRoutine(CountFrames(&calls));
    owner.StartTask(CountFrames(&calls));
    owner.Repeat(0, 0.01f, [&] { ++calls; });
    owner.After(0.5f, [&] { ++calls; });
    Tween(owner, 1, [&](float) { ++calls; }).Then([&] { ++calls; });
    Step(5);
    object.Destroy();
    Step();
    const int before = calls;
    RunFor(2);
    // Counting once at the start and once on each of 5 steps, the routine and the task give 12;
    // the repeat and the tween must add the rest.
    EXPECT_GT(before, 15);
    EXPECT_EQ(calls, before);
}

TEST_F(AsyncTest, DeactivationEndsRoutinesButNotTasks) {
    int routine = 0, task = 0;
    owner.StartRoutine(CountFrames(&routine));
    owner.StartTask(CountFrames(&task));
    object.SetActive(false);
    object.SetActive(true);
    Step(4);
    EXPECT_EQ(routine, 1);
    EXPECT_EQ(task, 5);
}

TEST_F(AsyncTest, RoutinesAndRepeatsCanStopThemselves) {
    int frames = 0, ticks = 0;
    Handle routine, repeat;
    routine = owner.StartRoutine(CountFrames(&frames, &routine));
    repeat = owner.Repeat(1, 1, [&] {
        if (++ticks == 2) repeat.Stop();
    });
    // Sixty steps make a second, so the first tick is due on the 60th and not at the start.
    Step(59);
    EXPECT_EQ(ticks, 0);
    Step();
    EXPECT_EQ(ticks, 1);
    RunFor(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(frames, 3);
}

TEST_F(AsyncTest, OnlyRealTimeRunsWhileTheGameIsPausedOrHeld) {
    std::vector<int> notes;
    owner.After(1, [&] { notes.push_back(1); });
    owner.After(
        2, [&] { notes.push_back(2); }, Clock::Real);
    // Game time stands still for 3 s, first by scale and then by hold, while the real-time timer
    // fires at 2 s; the game timer needs the last second.
    Time::SetScale(0);
    RunFor(1.5f);
    Time::SetScale(1);
    Time::SetHeld(true);
    RunFor(1.5f);
    Time::SetHeld(false);
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre(2, 1));
}

TEST_F(AsyncTest, WhenAllRunsSideBySideAndAFailureEndsItAsAFault) {
    std::vector<int> fine, failed;
    owner.StartTask(NoteAll(&fine, 2));
    owner.StartTask(NoteAll(&failed, -1));
    // Side by side, waits of 2 s and 1 s take 2 s, and the shorter one notes first. In the failing
    // set the throw at 1 s ends the other wait before it can note 1, and the closing 0 is not
    // reached.
    RunFor(2.1f);
    EXPECT_THAT(fine, ElementsAre(2, 1, 0));
    EXPECT_THAT(failed, testing::IsEmpty());
    ExpectFaults(1);
}

TEST_F(AsyncTest, ASequenceStartsEachStepFromWhereTheLastEndedAndRewindsToLoop) {
    int passes = 0;
    bool done = false;
    tween::Sequence(owner)
        .Add(tween::MoveY(object, 4, 1).Eased(Ease::Linear))
        .With(tween::Scale(object, 2, 0.5f))
        .Add(tween::MoveY(object, 2, 1).Eased(Ease::Linear))
        .Wait(1)
        .Call([&] { ++passes; })
        .Looped(2)
        .Then([&] { done = true; });
    RunFor(1.5f);
    EXPECT_NEAR(object.Position().y, 3, 1e-3f);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    // At 3.25 s the second pass is 0.25 s old: y has gone back to 0 and climbed a quarter of the
    // way to 4.
    RunFor(1.75f);
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(object.Position().y, 1, 1e-3f);
    RunFor(3);
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(done);
    EXPECT_EQ(object.Position().y, 2);
}

TEST_F(AsyncTest, HopsPunchesAndPingPongsComeBackToWhereTheyBegan) {
    Object& swing = Object::Create("swing");
    tween::Jump(object, {}, 2, 1).Eased(Ease::Linear);
    tween::PunchScale(object, Vec3(2), 0.3f).Delayed(0.2f);
    tween::LocalMove(swing, {6, 0, 0}, 0.5f).Looped(2, Loop::PingPong);
    RunFor(0.25f);
    EXPECT_GT(object.LocalScale().x, 2);
    // At 0.5 s the jump is at its peak, the swing is at its far end, and the punch, which ran from
    // 0.2 s, is over.
    RunFor(0.25f);
    EXPECT_NEAR(object.Position().y, 2, 1e-3f);
    EXPECT_NEAR(swing.Position().x, 6, 1e-3f);
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(swing.Position(), Vec3(0));
}

}  // namespace
}  // namespace engine
