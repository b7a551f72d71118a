#pragma once

#include "engine/core/App.h"

namespace engine {

/// One run of the engine: it sets the run up, orders each frame and takes everything down again. Only one exists at
/// a time. Drawing is the host's business, between two steps.
class Engine {
public:
    explicit Engine(AppSettings settings);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, `realDelta` seconds after the last.
    void Step(float realDelta);
    /// The app leaves for the background, or returns. Leaving writes all pending saves.
    void SetPaused(bool paused);

private:
    void StepPhysics();

    float _unsimulated = 0;  ///< Game time that no physics step has covered yet.
};

}  // namespace engine
