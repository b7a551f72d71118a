/*
 * Runs the built game and its `playtest` program through the shell and judges them by exit status,
 * output lines and the files they leave. Each test has a temporary folder: `Shell` changes into
 * it, runs the command there and reads back what was caught in `out` and `err`, while `Playtest`
 * first writes a script of commands and feeds it in as standard input. The answers of `playtest`
 * are lines of JSON.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "common/Folders.h"

#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the built programs as a user would, in a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> out, errors;
    };

    /// `$BIN` is the folder of the programs.
    Outcome Shell(const std::string& command) const {
        // The parentheses make `command` one unit, so that the redirections also cover commands
        // joined by `;` or `&`. Both files are overwritten by the next call in the same test.
        const int status =
            std::system(fmt::format("cd '{}' && BIN='{}' && export SDL_AUDIODRIVER=dummy && ({}) >out 2>err",
                                    folder.Path(), tools::BesideProgram("."), command)
                            .c_str());
        return {WEXITSTATUS(status), Lines("out"), Lines("err")};
    }

    Outcome Playtest(const std::string& script, const std::string& options = {}) const {
        test::WriteFile(folder.File("script"), script);
        return Shell("$BIN/playtest " + options + " <script");
    }

    std::vector<std::string> Lines(const std::string& name) const { return test::ReadLines(folder.File(name)); }

    tools::TempFolder folder;
};

TEST_F(ProgramsTest, TheGameTellsItsVersionAndOptions) {
    EXPECT_THAT(Shell("$BIN/brainrot --version").out, ElementsAre(testing::MatchesRegex("brainrot [0-9.]+")));
    const Outcome help = Shell("$BIN/brainrot --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, testing::Contains(HasSubstr("--remote-config")));
}

TEST_F(ProgramsTest, WhatKeepsAProgramFromStartingIsOneLine) {
    // The case without a display runs under `timeout 20`, whose own status on expiry is 124, so a
    // hang fails the check for 1 as well. The missing asset is removed from a copy, made with `-L`
    // so that links become files and the built assets stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"$BIN/brainrot --fly", "--fly"},
        {"$BIN/brainrot --size 1280", "--size"},
        {"$BIN/brainrot --size 0x0", "--size"},
        {"touch file; $BIN/brainrot --data-dir file/data", "cannot write to the data folder"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 20 $BIN/brainrot --data-dir "
         "d",
         "no display"},
        {"cp -rL $BIN/brainrot $BIN/assets $BIN/assets.txt . && rm assets/sprites/kit/panel.svg && ./brainrot",
         "missing asset"},
        {"$BIN/playtest --seed many", "--seed"},
        {"$BIN/playtest no-such-script", "no-such-script"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(complaint))) << command;
    }
}

TEST_F(ProgramsTest, ASignalClosesTheGameCleanly) {
    // The start-up chain writes this save, so the game is running once it is there.
    const Outcome outcome = Shell(
        "SDL_VIDEODRIVER=offscreen timeout 60 $BIN/brainrot --data-dir data --size 320x180 & "
        "while kill -0 $! && ! [ -e data/savedatapet.data ]; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(fs::exists(folder.File("data/savedatapet.data")));
}

TEST_F(ProgramsTest, PlaytestAnswersEachCommandWithALine) {
    const Outcome outcome = Playtest(
        "# a remark\n\nstate\nstats\nwait 0.5\nshot a picture.png\nstats\nfind #GameSingleton\n", "--size 640x360");
    EXPECT_EQ(outcome.status, 0);
    // The remark and the empty line get no answer, which leaves six.
    ASSERT_EQ(outcome.out.size(), 6u);
    EXPECT_EQ(json::parse(outcome.out[0]), json::parse(R"({"ok":true,"scene":"LoadingScene","timeScale":1,"coins":null,
        "popups":[],"ad":null,"faults":0,"player":null,"slots":[]})"));
    EXPECT_GT(fs::file_size(folder.File("a picture.png")), 10'000u);
    const json stats = json::parse(outcome.out[4]);
    // `out[4]` is the second `stats`, after the wait: half a second is 30 frames, at 60 to the
    // second.
    EXPECT_EQ(stats["frames"], 30);
    EXPECT_GT(stats["triangles"], 0);
    EXPECT_EQ(json::parse(outcome.out[5])["objects"].size(), 1u);
}

TEST_F(ProgramsTest, PlaytestGoesOnAfterAFailedCommandAndExitsWithOne) {
    const char* mistakes[] = {"dance",
                              "wait",
                              "wait soon",
                              "wait 1 2",
                              "tap nothing",
                              "touch 1 aside 2 3",
                              "until scene Nowhere 0.1",
                              "open NoPopup",
                              "scene Nowhere",
                              "warp 0 0 0",
                              "coins 5",
                              "stick 1 0",
                              "shot no/folder.png",
                              "\xff"};
    std::string script;
    for (const char* mistake : mistakes) script += std::string(mistake) + "\n";
    const Outcome outcome = Playtest(script + "state\n");
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.out.size(), std::size(mistakes) + 1);
    // Answers keep the order of the script, so `out[i]` belongs to `mistakes[i]`. Even the byte
    // `\xff`, which is not valid UTF-8, must be answered with JSON that parses.
    for (size_t i = 0; i < std::size(mistakes); ++i) EXPECT_EQ(json::parse(outcome.out[i])["ok"], false) << mistakes[i];
    // The answer to `state` shows that the script went on and that a refused command does not
    // count as a fault.
    EXPECT_EQ(json::parse(outcome.out.back())["faults"], 0);
}

TEST_F(ProgramsTest, PlaytestStopsAtKill) {
    const Outcome outcome = Playtest("kill\nstate\n", "--data-dir data");
    EXPECT_EQ(outcome.status, 0);
    // `state` follows `kill` in the script and must get no answer.
    EXPECT_THAT(outcome.out, ElementsAre(R"({"ok":true})"));
}

}  // namespace
