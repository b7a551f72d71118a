#pragma once

#include <cstdint>

namespace engine {

/// Which time something counts: the game's, which follows the time scale, or real time.
enum class Clock { Game, Real };

/// The frame's time, in seconds.
struct Time {
    static constexpr float kFixedStep = 1 / 60.f;  ///< Length of one physics step.
    static constexpr float kLongestFrame = 1 / 15.f;

    static float Delta(Clock clock = Clock::Game);
    static float RealDelta() { return Delta(Clock::Real); }
    /// Since the run began.
    static double Now(Clock clock = Clock::Game);
    static int64_t Frame();

    /// Takes effect with the next frame.
    static void SetScale(float scale);
    static float Scale();
    /// Holds game time still without changing the scale, as a full-screen ad does.
    static void SetHeld(bool held);

    /// Begins a frame. Called by the engine alone.
    static void Advance(float realDelta);
};

}  // namespace engine
