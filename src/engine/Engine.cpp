#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

bool SceneGoesOn() {
    return !Stage::Get().IsFrozen();
}

void Run(Phase phase) {
    if (SceneGoesOn()) OnPhase(phase).Emit();
}

}  // namespace

Engine::Engine(AppSettings settings) {
    constexpr double kFixedDate = 1.8e9;
    if (!settings.wallClock) settings.wallClock = [] { return kFixedDate + Time::Now(Clock::Real); };
    Rng() = Random(settings.seed);
    static_cast<AppSettings&>(App()) = std::move(settings);
}

Engine::~Engine() {
    Stage::Get().Clear(true);
    SweepJobs();
    OnPhase(Phase::Save).Emit();
    EndRun();
}

void Engine::Step(float realDelta) {
    Stage& stage = Stage::Get();
    Time::Advance(realDelta);
    Run(Phase::Input);
    // A scene that a tap has just asked for is built and started before anything is drawn.
    scenes::AdvanceLoad();
    stage.RunStarts();
    StepPhysics();
    stage.RunUpdates();
    TickJobs(SceneGoesOn);
    stage.RunStarts();
    Run(Phase::Navigation);
    Run(Phase::Animation);
    stage.RunLateUpdates();
    stage.DestroyDoomed();
    SweepJobs();
    OnPhase(Phase::Save).Emit();
}

void Engine::StepPhysics() {
    // Frames of nearly one step each get exactly one, not now and then none and then two.
    constexpr float kSlack = Time::kFixedStep / 4;
    for (_unsimulated += Time::Delta(); _unsimulated + kSlack >= Time::kFixedStep; _unsimulated -= Time::kFixedStep) {
        Run(Phase::Physics);
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(App().paused, paused) == paused) return;
    Stage::Get().SendPause(paused);
    App().onPause.Emit(paused);
    if (paused) OnPhase(Phase::Save).Emit();
}

}  // namespace engine
