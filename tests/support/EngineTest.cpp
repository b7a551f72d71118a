/*
 * Starts the engine over on a data folder that outlives it, and steps it at 1/60 s.
 */
#include "support/EngineTest.h"

namespace test {

void EngineTest::Restart() {
    run.reset();
    run.emplace(engine::AppSettings{.assetFolder = tools::BesideProgram("assets"), .dataFolder = data.Path()});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) run->Step(1 / 60.f);
}

}  // namespace test
