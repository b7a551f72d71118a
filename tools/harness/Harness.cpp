/*
 * Runs the game on a simulated clock: Boot makes an engine, and Step moves it on by frames of a
 * fixed length. The frame count outlives each engine and feeds the wall clock, so the date goes on
 * across restarts and pauses. The input methods queue their events and then step, and they refuse
 * to work while the app is paused, since no frame would deliver the input. The waits step until a
 * condition holds and throw a Failure when their time is up.
 */
#include "harness/Harness.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Popup.h"
#include "game/core/GameSingleton.h"
#include "game/screens/home/HomeUIController.h"
#include "game/screens/home/HomeViewController.h"
#include "harness/World.h"

namespace harness {
namespace {

namespace fs = std::filesystem;
using input::TouchPhase;

constexpr double kFirstDate = 1.8e9;
// Clear of the numbers that scripts give their own fingers.
constexpr int kTapFinger = 1000;
constexpr int kStickFinger = 1001;

// Only containers that are just opening count. One that is closing, or that lies under an inactive
// root, does not hold up UntilScene.
bool IsAnythingAnimatingIn() {
    return std::ranges::any_of(scenes::Roots(), [](const Object* root) {
        return root->IsActive() && std::ranges::any_of(root->GetAllInChildren<ui::Container>(), [](const auto& each) {
                   return each->State() == ui::Visibility::Showing;
               });
    });
}

/// The button bars come a second after the rest of a scene, and not while an ad holds it up.
bool AreButtonBarsDue() {
    if (!scenes::Find<game::HomeUIController>() || FullScreenAd()) return false;
    const auto hud = game::GameSingleton::Instance()->homeViewController;
    // A home controller whose view is not there yet counts as due too, so the wait goes on until
    // the left bar is switched on.
    return !hud || !hud->leftBar->IsActiveSelf();
}

Vec2 PixelToTouch(const Object& object) {
    const std::string obstacle = WhyUntouchable(object);
    if (!obstacle.empty()) throw Failure(object.Path() + " " + obstacle);
    // There is a pixel to read here, because WhyUntouchable reports an object without one as off
    // screen.
    return *PixelOf(object);
}

}  // namespace

Harness::Harness(Settings initial) : settings(std::move(initial)) {
    // The path goes into the settings so that a restart finds the same folder. The folder outlasts
    // the engine, because _run is declared after _scratch and is therefore destroyed first.
    if (settings.dataFolder.empty()) settings.dataFolder = _scratch.emplace().Path();
    Boot();
}

void Harness::Boot() {
    _run.emplace(AppSettings{.assetFolder = tools::BesideProgram("assets"),
                             .dataFolder = settings.dataFolder,
                             .seed = settings.seed,
                             .screenSize = settings.screenSize,
                             .wallClock = [this] { return kFirstDate + _frames * double{kFrame}; }});
    content::StartGame(settings.game);
}

void Harness::Quit() {
    if (_run) Pause();
    _run.reset();
}

void Harness::Restart() {
    Quit();
    Boot();
}

void Harness::KillAndRestart() {
    // Taking the engine down writes what is pending, so the folder is put back as it was before that.
    const tools::TempFolder before;
    fs::copy(DataFolder(), before.Path(), fs::copy_options::recursive);
    _run.reset();
    // Emptying the folder first also drops files that the shutdown has newly created.
    fs::remove_all(DataFolder());
    fs::copy(before.Path(), DataFolder(), fs::copy_options::recursive);
    Boot();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++_frames;
        if (App().paused) continue;
        const auto start = std::chrono::steady_clock::now();
        _run->Step(kFrame);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        if (afterFrame) afterFrame(taken.count());
    }
}

void Harness::Until(const std::function<bool()>& holds, float seconds, std::string_view what) {
    // The limit is counted in frames, so 2 seconds allow about 120 steps, paused ones included.
    // The condition is tested before the limit: one that already holds costs no step, and one that
    // comes true on the last frame still counts.
    for (const double last = _frames + seconds / kFrame; !holds(); Step()) {
        if (_frames >= last) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
    }
}

void Harness::UntilScene(const std::string& name, float seconds) {
    const auto isUp = [&] { return scenes::ActiveName() == name && !AreButtonBarsDue() && !IsAnythingAnimatingIn(); };
    Until(isUp, seconds, "the scene " + name);
}

void Harness::UntilPopup(const std::string& name, float seconds) {
    const auto isIt = [&](const ui::Popup* popup) {
        return popup->GetObject().name == name && popup->State() == ui::Visibility::Visible;
    };
    Until([&] { return std::ranges::any_of(ui::Popup::VisiblePopups(), isIt); }, seconds, "the popup " + name);
}

void Harness::UntilVisible(const std::string& target, float seconds) {
    Until([&] { return IsVisible(target); }, seconds, target + " to be visible");
}

void Harness::UntilGone(const std::string& target, float seconds) {
    // An object that is hidden but still active keeps this waiting.
    Until([&] { return FindAll(target).empty(); }, seconds, target + " to go");
}

void Harness::RequireRunning() const {
    if (App().paused) throw Failure("the app is paused");
}

void Harness::Touch(int finger, TouchPhase phase, Vec2 pixel) {
    RequireRunning();
    input::PostTouch({finger, phase, pixel});
    Step();
}

void Harness::Tap(const Object& object) {
    const Vec2 pixel = PixelToTouch(object);
    Touch(kTapFinger, TouchPhase::Down, pixel);
    Touch(kTapFinger, TouchPhase::Up, pixel);
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    Touch(kTapFinger, TouchPhase::Down, from);
    // With zero seconds the body never runs, so nothing is divided by zero and the drag becomes a
    // plain down and up.
    for (float time = kFrame; time < seconds + kFrame; time += kFrame) {
        Touch(kTapFinger, TouchPhase::Move, Lerp(from, to, time / seconds));
    }
    Touch(kTapFinger, TouchPhase::Up, to);
}

void Harness::Stick(Vec2 tilt) {
    RequireRunning();
    if (tilt == Vec2(0)) {
        const input::Touch* held = input::FindFinger(kStickFinger);
        return Touch(kStickFinger, TouchPhase::Up, held ? held->position : Vec2(0));
    }
    const auto* joystick = scenes::Find<ui::Joystick>();
    if (!joystick) throw Failure("there is no joystick on screen");
    if (!joystick->IsHeld()) {
        // The stick has to be uncovered only when the finger grabs it anew.
        const Vec2 middle = PixelToTouch(joystick->GetObject());
        // A popup may have taken the stick from a finger that is still down.
        input::PostTouch({kStickFinger, TouchPhase::Cancel, middle});
        // Only the Touch below runs a frame, so a new grip takes no more frames than a held one.
        input::PostTouch({kStickFinger, TouchPhase::Down, middle});
    }
    Touch(kStickFinger, TouchPhase::Move, joystick->ScreenPointFor(tilt));
}

void Harness::Press(input::Key key) {
    RequireRunning();
    input::PostKey(key, true);
    input::PostKey(key, false);
    Step(2);
}

void Harness::Type(const std::string& text) {
    RequireRunning();
    input::PostText(text);
    Step();
}

void Harness::Back() {
    RequireRunning();
    input::PostBack();
    Step();
}

}  // namespace harness
