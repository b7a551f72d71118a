#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

/// What the host hands to the engine at start.
struct AppSettings {
    std::string assetFolder;
    std::string dataFolder;  ///< Where saves and preferences live.
    uint64_t seed = 1;
    Vec2 screenSize{1280, 720};  ///< Pixels; the host keeps it current.
    /// Seconds since 1970. By default a fixed date plus the run's real time, so that runs repeat.
    std::function<double()> wallClock;
    bool colouredLog = false;
    std::string systemLanguage = "English";  ///< The device's language, by its English name.
};

/// The running app, as the game and the host both see it.
struct AppState : AppSettings {
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool keepScreenAwake = false;
    bool paused = false;  ///< In the background.

    Signal<bool> onPause;  ///< After every component has heard of it.
    Signal<bool> onFocus;
    Signal<int> onVibrate;  ///< Emitted by the game with a length in milliseconds; the host listens.

    std::string AssetPath(std::string_view relative) const { return assetFolder + "/" + std::string(relative); }
};

AppState& App();

/// The points of a frame at which the engine's systems do their work, in order. Starts come after `Input`; updates
/// and then timers, routines and tweens after `Physics`; late updates and destruction after `Animation`.
enum class Phase {
    Input,
    Physics,  ///< Once for each `Time::kFixedStep` of game time.
    Navigation,
    Animation,
    Save,  ///< Also runs at once when the app pauses, and when the engine shuts down.
};

Signal<>& OnPhase(Phase phase);

}  // namespace engine
