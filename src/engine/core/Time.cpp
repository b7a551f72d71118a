/*
 * Holds the run's game and real clocks, which Advance() moves and the getters only read. Scale and
 * hold are stored at once but count from the next Advance().
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct Clocks {
    float delta = 0, realDelta = 0;
    double now = 0, realNow = 0;
    int64_t frame = 0;
    float scale = 1;
    bool held = false;
};

Clocks& TheClocks() {
    return RunLocal<Clocks>();
}

}  // namespace

float Time::Delta(Clock clock) {
    return clock == Clock::Game ? TheClocks().delta : TheClocks().realDelta;
}
double Time::Now(Clock clock) {
    return clock == Clock::Game ? TheClocks().now : TheClocks().realNow;
}
int64_t Time::Frame() {
    return TheClocks().frame;
}
void Time::SetScale(float scale) {
    TheClocks().scale = scale;
}
float Time::Scale() {
    return TheClocks().scale;
}
void Time::SetHeld(bool held) {
    TheClocks().held = held;
}

void Time::Advance(float realDelta) {
    Clocks& clocks = TheClocks();
    // A longer frame is cut short in both clocks: 0.5 s counts as 1/15 s, and a negative time as
    // 0.
    clocks.realDelta = std::clamp(realDelta, 0.f, kLongestFrame);
    clocks.delta = clocks.held ? 0 : clocks.realDelta * clocks.scale;
    clocks.now += clocks.delta;
    clocks.realNow += clocks.realDelta;
    ++clocks.frame;
}

}  // namespace engine
