/*
 * Turns one line of a script into actions on the game and one line of JSON. `Answer` takes the
 * command's name, `Run` dispatches it, and the handlers take their arguments from the same
 * `Words`, so the order in which they read is the syntax of the command. Errors travel as
 * exceptions up to `Answer`, which reports them and lets the script go on. Commands that bypass
 * the player's input go through `SetUp` and are followed by one frame.
 */
#include "playtest/Interpreter.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "harness/Monkey.h"
#include "harness/World.h"

namespace playtest {

using namespace harness;

// The hook keeps `this`, so an interpreter has to stay where it was built. It is set before the
// first step, so that frame can be counted too.
Interpreter::Interpreter(Settings settings, bool drawEveryFrame) : _game(std::move(settings)) {
    _game.afterFrame = [this, drawEveryFrame](double simMs) {
        _monitor.CountFrame(simMs);
        if (drawEveryFrame) _monitor.Draw(host::Pace::Smooth);
    };
    _game.Step();
}

std::string Interpreter::Answer(Words command) {
    Json answer{{"ok", true}};
    try {
        const std::string name = command.Word();
        Run(name, command, answer);
        // Which words a command takes is known only once it has run, so a surplus word fails a
        // command whose effect stands.
        command.RequireEnd();
    } catch (const std::exception& error) {
        // Stays set for the rest of the run, as it decides the exit code. The answer is replaced
        // whole, so no half-filled fields remain beside the error.
        _failed = true;
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Names from the game may hold invalid UTF-8. Replacing it keeps `dump` from throwing here,
    // outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Interpreter::Run(const std::string& name, Words& words, Json& answer) {
    if (name == "wait") return Wait(words);
    if (name == "until") return Until(words);
    if (name == "tap") return _game.Tap(words.Rest());
    if (name == "touch") return Touch(words);
    if (name == "stick") return _game.Stick(words.Pixel());
    if (name == "walk") return Walk(words, answer);
    if (name == "type") return _game.Type(words.Rest());
    if (name == "back") return _game.Back();
    if (name == "pause") return _game.Pause();
    if (name == "resume") return _game.Resume();
    if (name == "monkey") {
        // The frame number gives a later monkey other moves, yet a repeated run the same ones:
        // seed 1 at frame 600 makes 601.
        const uint64_t seed = _game.settings.seed + Time::Frame();
        return Monkey(_game, seed, game::ParseGameMode(scenes::ActiveName())).Play(words.Number());
    }
    if (name == "find") return answer.update(FindReport(words.Rest()));
    if (name == "state") return answer.update(StateReport());
    if (name == "shot") return _monitor.SaveShot(words.Rest());
    if (name == "stats") {
        if (!words.IsEmpty()) answer["label"] = words.Rest();
        return answer.update(_monitor.TakeStats());
    }
    if (name == "kill") {
        // Only noted here, so that the caller can still write the answer before it ends the
        // process.
        _killed = true;
    } else if (SetUp(name, words)) {
        // Changes made by `SetUp` show after the next frame, so the following command already sees
        // them.
        _game.Step();
    } else {
        throw Failure("unknown command \"" + name + "\"");
    }
}

bool Interpreter::SetUp(const std::string& name, Words& words) {
    if (name == "warp") {
        Warp(words.AreNumbers(3) ? words.Place() : PlaceOf(Find(words.Rest())));
    } else if (name == "coins") {
        AddCoins(words.Integer());
    } else if (name == "look") {
        // Read into a variable first, because C++ does not fix the order in which function
        // arguments are evaluated. The camera's position below is read ahead for the same reason.
        const float yaw = words.Number();
        Look(yaw, words.Number());
    } else if (name == "fill") {
        FillBase();
    } else if (name == "open") {
        OpenSamplePopup(words.Word());
    } else if (name == "scene") {
        LoadScene(words.Word());
    } else if (name == "camera" && words.AreNumbers(6)) {
        const Vec3 position = words.Place();
        PlaceFreeCamera(position, words.Place());
    } else if (name == "camera") {
        if (words.Rest() != "off") throw Failure("camera takes six numbers, or off");
        RemoveFreeCamera();
    } else {
        return false;
    }
    return true;
}

void Interpreter::Wait(Words& words) {
    constexpr float kLongestWait = 1e6f;
    const float seconds = words.Number();
    if (seconds < 0 || seconds > kLongestWait) throw Failure("cannot wait that long");
    _game.Wait(seconds);
}

void Interpreter::Until(Words& words) {
    const std::string kind = words.Word();
    // The limit has to come off the end before `Rest` takes the name. "until visible Coin Button
    // 5" waits up to 5 seconds for "Coin Button"; in "until popup 5" the 5 is the name.
    const float seconds = words.SecondsAtEnd(Harness::kPatience);
    if (kind == "scene") return _game.UntilScene(words.Rest(), seconds);
    if (kind == "popup") return _game.UntilPopup(words.Rest(), seconds);
    if (kind == "visible") return _game.UntilVisible(words.Rest(), seconds);
    if (kind == "gone") return _game.UntilGone(words.Rest(), seconds);
    throw Failure("until takes scene, popup, visible or gone");
}

void Interpreter::Touch(Words& words) {
    using input::TouchPhase;
    const auto finger = static_cast<int>(words.Integer());
    const std::string verb = words.Word();
    if (verb != "down" && verb != "move" && verb != "up") throw Failure("a finger goes down, move or up");
    // The check above leaves "up" as the only verb that can reach the last branch.
    const TouchPhase phase = verb == "down" ? TouchPhase::Down : verb == "move" ? TouchPhase::Move : TouchPhase::Up;
    _game.Touch(finger, phase, words.Pixel());
}

void Interpreter::Walk(Words& words, Json& answer) {
    // Exactly three numbers are a place without a limit; otherwise the last of them would be taken
    // for one. With "1 0 5 20" the 20 is taken off as the limit, and the second check then finds
    // the three numbers of the place.
    const float seconds = words.AreNumbers(3) ? Harness::kPatience : words.SecondsAtEnd(Harness::kPatience);
    const WalkEnd end = words.AreNumbers(3) ? _game.Walk(words.Place(), seconds) : _game.Walk(words.Rest(), seconds);
    // Ending short of the goal is no error here: `ok` stays true and the script decides by
    // `arrived`.
    answer.update({{"arrived", end == WalkEnd::Arrived}, {"end", NameOf(end)}});
}

}  // namespace playtest
