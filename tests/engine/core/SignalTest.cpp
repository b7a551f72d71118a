/*
 * Checks what references, the event bus, signals and observables do when an owner or a signal is
 * destroyed, even in mid-call, and which values the random helpers return. Most listeners append
 * to a list, which shows who was called and in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/Observable.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SignalTest = test::EngineTest;

struct Owner : Referable {};
struct Ping {
    int value = 0;
};

TEST(RefTest, ReadsAsAbsentEvenWhenItsCounterServesANewObject) {
    auto first = std::make_unique<Owner>();
    const Ref<Owner> ref = first.get();
    first.reset();
    // Created after first has gone, second may take over its counter; ref must still read as
    // absent.
    const Owner second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST_F(SignalTest, AnOwnerDestroyedInMidPublishIsNotCalledAndLateSubscribersWait) {
    Owner first, last;
    auto doomed = std::make_unique<Owner>();
    std::vector<std::string> heard;
    bus::Subscribe<Ping>(first, [&](const Ping& ping) {
        heard.push_back("first " + std::to_string(ping.value));
        // The doomed owner goes before its turn and the late listener joins in mid-publish, so
        // neither is heard for this ping.
        doomed.reset();
        bus::Subscribe<Ping>(last, [&] { heard.push_back("late"); });
    });
    bus::Subscribe<Ping>(*doomed, [&] { heard.push_back("doomed"); });
    bus::Subscribe<Ping>(last, [&] { heard.push_back("last"); });

    bus::Publish(Ping{7});
    EXPECT_THAT(heard, ElementsAre("first 7", "last"));
}

TEST_F(SignalTest, SurvivesAListenerThatThrowsOrDestroysIt) {
    Owner owner;
    auto signal = std::make_unique<Signal<>>();
    bool reached = false;
    signal->Connect(owner, [] { throw std::runtime_error("expected"); });
    // The signal is gone after the second listener, yet the third must still run; the earlier
    // throw counts as one fault.
    signal->Connect(owner, [&] { signal.reset(); });
    signal->Connect(owner, [&] { reached = true; });
    signal->Emit();
    EXPECT_TRUE(reached);
    ExpectFaults(1);
}

TEST_F(SignalTest, AnObserverHearsThePresentValueAndThenOnlyChanges) {
    Owner owner;
    Observable<int> value(3);
    std::vector<int> heard;
    const Handle handle = value.Observe(owner, [&](int now) { heard.push_back(now); });
    // The 3 repeats the present value and the second 4 changes nothing, so neither is reported.
    for (const int next : {3, 4, 4, 5}) value.Set(next);
    handle.Stop();
    value.Set(6);
    EXPECT_THAT(heard, ElementsAre(3, 4, 5));
}

TEST(RandomTest, AWeightedRollIncludesItsUpperEdge) {
    const float weights[] = {50, 28, 12};
    // The upper edges are 50, 78 and 90: a roll of 50 still picks index 0, 50.01 picks 1, and
    // 90.5, past the total, falls to the last.
    const std::pair<float, size_t> cases[] = {{0, 0}, {50, 0}, {50.01f, 1}, {90, 2}, {90.5f, 2}};
    for (const auto& [roll, index] : cases) EXPECT_EQ(WeightedIndex(weights, roll), index) << roll;
}

TEST(RandomTest, IntegersCoverBothEndsAndNothingElse) {
    Random random(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace engine
