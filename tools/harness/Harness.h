#pragma once

#include "common/Folders.h"
#include "content/Game.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "harness/Target.h"

namespace harness {

struct Settings {
    uint64_t seed = 1;
    std::string dataFolder;  ///< Empty for a fresh temporary one.
    Vec2 screenSize{1280, 720};
    content::GameOptions game;
};

/// How a walk ended.
enum class WalkEnd { Arrived, Popup, Ad, SceneChanged, TargetGone, TimedOut };
const char* NameOf(WalkEnd end);

/// Boots the real game without a window and plays it in fixed steps, through the same input queue as a player. What
/// cannot be done throws a `Failure`. Times are seconds of real time.
class Harness {
public:
    static constexpr float kFrame = 1 / 60.f;
    static constexpr float kPatience = 60;

    /// Starts the game; its first frame builds the loading scene.
    explicit Harness(Settings initial = {});

    Settings settings;  ///< A change takes effect with the next restart.
    /// Called after each frame with the milliseconds that it took.
    std::function<void(double)> afterFrame;

    // The app

    /// While the app is paused only the wall clock moves on.
    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    void Pause() { _run->SetPaused(true); }
    void Resume() { _run->SetPaused(false); }
    /// Ends the run as a closed window does.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// Starts again with only what had reached the data folder, as after a crash.
    void KillAndRestart();
    const std::string& DataFolder() const { return settings.dataFolder; }

    // Waiting

    /// Runs until `holds`; `what` is for the failure.
    void Until(const std::function<bool()>& holds, float seconds = kPatience, std::string_view what = "a condition");
    /// These three also wait for the end of the opening animation.
    void UntilScene(const std::string& name, float seconds = kPatience);
    void UntilPopup(const std::string& name, float seconds = kPatience);
    void UntilVisible(const std::string& target, float seconds = kPatience);
    /// Until no active object matches.
    void UntilGone(const std::string& target, float seconds = kPatience);

    // Input. Each of these runs the frames that deliver it.

    /// A finger goes down and up on the middle of something that is shown and not covered.
    void Tap(const Object& object);
    void Tap(std::string_view target) { Tap(Find(target)); }
    void Touch(int finger, input::TouchPhase phase, Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    /// Holds the on-screen joystick; zero lets go.
    void Stick(Vec2 tilt);
    void Press(input::Key key);
    void Type(const std::string& text);
    void Back();

    /// Steers there with the joystick along a navigation path, jumping when stuck, and lets go.
    WalkEnd Walk(const Object& goal, float seconds = kPatience);
    WalkEnd Walk(std::string_view target, float seconds = kPatience) { return Walk(Find(target), seconds); }
    WalkEnd Walk(Vec3 place, float seconds = kPatience);

private:
    void Boot();
    void RequireRunning() const;
    WalkEnd Follow(const std::function<std::optional<Vec3>()>& goal, float seconds);

    std::optional<tools::TempFolder> _scratch;
    int64_t _frames = 0;  ///< Of all runs, paused or not.
    std::optional<Engine> _run;
};

}  // namespace harness
