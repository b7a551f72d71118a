/*
 * Runs the game from the command line: it sets up the engine and the host's services around a
 * window, starts the game and repeats the frame loop until the event pump ends it. Each turn waits
 * for its due time, handles events, steps the engine by the time elapsed and then draws and swaps.
 * An exception from any of this ends up in `main`, which prints it and returns 1.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "content/Game.h"
#include "engine/Engine.h"
#include "host/CommandLine.h"
#include "host/CurlHttp.h"
#include "host/EventPump.h"
#include "host/Folders.h"
#include "host/FreedMemory.h"
#include "host/Locale.h"
#include "host/ScreenshotWriter.h"
#include "host/Vibrator.h"
#include "host/Window.h"
#include "host/audio/Mixer.h"
#include "host/render/Renderer.h"

#include <unistd.h>

namespace host {
namespace {

using namespace engine;
using Seconds = std::chrono::duration<double>;

template <class SourceClock>
double SecondsOn() {
    return Seconds(SourceClock::now().time_since_epoch()).count();
}

/// Keeps the target frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float AwaitFrame() {
        // After a late frame the schedule restarts from now instead of rushing to catch up. At 60
        // frames a second, one due at 10.000 is followed by 10.017, but if it is already 10.050,
        // that becomes the due time.
        _due = std::max(_due + 1.0 / App().targetFrameRate, Now());
        std::this_thread::sleep_for(Seconds(_due - Now()));
        const double previous = std::exchange(_frameStart, Now());
        return static_cast<float>(_frameStart - previous);
    }

private:
    static double Now() { return SecondsOn<std::chrono::steady_clock>(); }

    double _frameStart = Now();
    // Copies the field above, which must therefore be declared first.
    double _due = _frameStart;
};

void Play(const Options& options) {
    AppSettings settings{.assetFolder = AssetFolder(),
                         .dataFolder = PrepareDataFolder(options.dataFolder),
                         .seed = std::random_device()(),
                         .wallClock = SecondsOn<std::chrono::system_clock>,
                         .colouredLog = isatty(STDERR_FILENO) != 0,
                         .systemLanguage = SystemLanguage()};
    // The locals go in reverse order, so what is built on the window, the engine or the renderer
    // must be declared after it.
    Window window(Window::Kind::OnScreen, options.size);
    settings.screenSize = window.PixelSize();
    Engine run(std::move(settings));
    Renderer renderer;
    const Vibrator vibrator;
    const FreedMemory freedMemory;
    Mixer mixer;
    const ScreenshotWriter screenshots(renderer);
    EventPump events(window, run);
    content::StartGame(
        {.remoteConfig = options.remoteConfig, .requireConsent = options.requireConsent, .makeHttp = CurlHttp::Make});

    // The pacer's clock starts here, which keeps the time spent on starting the game out of the
    // first delta.
    for (FramePacer pacer;;) {
        const float delta = pacer.AwaitFrame();
        if (!events.Pump()) break;
        // Pacing and events go on during a pause, so the loop does not spin, and the first step
        // afterwards covers one frame instead of the whole pause.
        if (App().paused) continue;
        // A window without any pixels counts as one pixel each way, so the size is never zero.
        App().screenSize = glm::max(window.PixelSize(), 1);
        run.Step(delta);
        mixer.Update();
        window.FollowRequests();
        renderer.Draw();
        renderer.Present();
        window.Swap();
    }
    // The game saves when it is paused.
    run.SetPaused(true);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    try {
        host::CommandLine commandLine("brainrot", "Steal brainrots, carry them home and don't wake the boss.");
        if (commandLine.Parse(argc, argv)) host::Play(commandLine.options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brainrot: %s\n", error.what());
        return 1;
    }
}
