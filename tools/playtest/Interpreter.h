#pragma once

#include "harness/Harness.h"
#include "playtest/Monitor.h"
#include "playtest/Reports.h"
#include "playtest/Words.h"

namespace playtest {

/// One game, played by the commands of docs/playtest.md.
class Interpreter {
public:
    Interpreter(harness::Settings settings, bool drawEveryFrame);

    /// Carries out one command and returns its answer, a line of JSON.
    std::string Answer(Words command);
    /// Whether `kill` has been asked for, which is the caller's to do.
    bool IsKilled() const { return _killed; }
    bool HasFailed() const { return _failed; }
    void Quit() { _game.Quit(); }

private:
    void Run(const std::string& name, Words& words, Json& answer);
    void Wait(Words& words);
    void Until(Words& words);
    void Touch(Words& words);
    void Walk(Words& words, Json& answer);
    /// For the commands that change the game past its input. False for any other.
    bool SetUp(const std::string& name, Words& words);

    harness::Harness _game;
    Monitor _monitor;
    bool _failed = false;
    bool _killed = false;
};

}  // namespace playtest
