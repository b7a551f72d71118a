#include <benchmark/benchmark.h>

#include "game/core/GameConstants.h"
#include "game/core/GameMode.h"
#include "game/modes/steal/StealModeManager.h"
#include "harness/Harness.h"
#include "harness/World.h"

namespace {

using namespace game;
using harness::Harness;

/// Loads the scene of the mode that the benchmark's argument numbers, up to the end of its first frame.
void Load(Harness& run, benchmark::State& state) {
    const GameMode mode = kGameModes.at(state.range(0));
    state.SetLabel(ToString(mode));
    harness::LoadScene(ToString(mode));
    run.Step();
}

/// A first visit: nothing of the scene has been saved yet.
void LoadScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Harness> run(std::in_place);
        run->UntilScene(GameConstants::HOME_SCENE);
        state.ResumeTiming();
        Load(*run, state);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

/// One frame of a scene, with a full base where it has one and the player running back and forth.
void SceneFrame(benchmark::State& state) {
    Harness run;
    run.UntilScene(GameConstants::HOME_SCENE);
    Load(run, state);
    if (StealModeManager::Current()) harness::FillBase();
    for (auto _ : state) {
        if (Time::Scale() == 0) input::PostBack();
        const bool outward = Time::Frame() % 360 < 180;
        input::PostKey(input::Key::W, outward);
        input::PostKey(input::Key::S, !outward);
        run.Step();
    }
}

BENCHMARK(LoadScene)->DenseRange(0, kGameModes.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SceneFrame)->DenseRange(0, kGameModes.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(7200);

}  // namespace
