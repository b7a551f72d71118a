/*
 * Runs a script of commands, from a file or standard input, and writes one JSON line per command.
 * `Main` turns the command line into settings, and `Play` feeds the lines to an `Interpreter`. A
 * command that fails is answered and the script goes on, but the exit code becomes 1. Standard
 * output is claimed before the game is built, so that its messages cannot mix with the answers.
 */
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "host/CommandLine.h"
#include "host/Folders.h"
#include "playtest/Interpreter.h"
#include "playtest/PacedHttp.h"

namespace playtest {
namespace {

/// Keeps standard output for the answers; whatever else writes to it goes to stderr.
std::FILE* ClaimStandardOutput() {
    // The real output has to be duplicated before the next step points its descriptor at stderr,
    // or it would be lost.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw std::runtime_error("there is no standard output");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

int Play(std::istream& script, harness::Settings settings, bool drawEveryFrame) {
    std::FILE* answers = ClaimStandardOutput();
    Interpreter interpreter(std::move(settings), drawEveryFrame);
    // Worked out when called, so that it covers faults up to the end, those during `Quit`
    // included.
    const auto exitCode = [&] { return interpreter.HasFailed() || engine::FaultCount() > 0 ? 1 : 0; };
    for (std::string line; std::getline(script, line);) {
        const Words command(line);
        // Blank lines and comments get no answer. The # has to be the first character of the line.
        if (command.IsEmpty() || line.starts_with('#')) continue;
        std::fprintf(answers, "%s\n", interpreter.Answer(command).c_str());
        // A program at the other end of a pipe gets each answer before it sends the next command.
        // `_Exit` below does not flush either.
        std::fflush(answers);
        // Ends without `Quit` or destructors, as a killed game would.
        if (interpreter.IsKilled()) std::_Exit(exitCode());
    }
    interpreter.Quit();
    return exitCode();
}

int Main(int argc, char** argv) {
    harness::Settings settings;
    std::string scriptFile;
    bool drawEveryFrame = false;
    host::CommandLine commandLine("playtest", "Plays the game from a script, without a display; see docs/playtest.md.");
    commandLine.Add("--seed", settings.seed, "Seeds the game's random source (1)");
    commandLine.Add("--draw", drawEveryFrame, "Draws every frame, not only the shots");
    commandLine.Add("script", scriptFile, "The commands; by default standard input");
    if (!commandLine.Parse(argc, argv)) return 0;

    const host::Options& options = commandLine.options;
    // Without the option the harness's own default stays in place.
    if (!options.dataFolder.empty()) settings.dataFolder = host::PrepareDataFolder(options.dataFolder);
    settings.screenSize = options.size;
    // The game makes its HTTP client through this factory, which is how the pacing gets in.
    settings.game = {.remoteConfig = options.remoteConfig, .requireConsent = options.requireConsent, .makeHttp = [] {
                         return std::make_unique<PacedHttp>();
                     }};
    if (scriptFile.empty()) return Play(std::cin, std::move(settings), drawEveryFrame);
    std::ifstream script(scriptFile);
    if (!script) throw std::runtime_error("cannot read " + scriptFile);
    return Play(script, std::move(settings), drawEveryFrame);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    try {
        return playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        // Reached by what goes wrong outside a command, such as an unreadable script or a failing
        // first frame.
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
}
