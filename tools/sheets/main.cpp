/*
 * Turns the command line into a request, opens an offscreen window and an engine, and saves either
 * one sheet or, with --all, a folder of them. In the second case just the output and the size are
 * taken from the options. The exit code is 2 for too few words, 1 for an exception or any counted
 * fault, and 0 otherwise.
 */
#include <cstdio>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/AssetText.h"
#include "host/Folders.h"
#include "host/Window.h"
#include "sheets/Sheet.h"

namespace {

// The 200 repeats the default of Arguments::side, so change both together.
constexpr const char* kUsage = R"(Draws contact sheets of models with the game's renderer.

  sheets OUT.png [options] KEY_OR_FOLDER...
  sheets --all DIR [--size N]     the brainrots, finishes, skins, wings, pets and gears

  --size N                 pixels of one cell (200)
  --views                  front, three-quarter, side and back
  --details                each level of detail
  --finish F               gold, diamond, galaxy, rainbow or fire; may be repeated
  --clip CONTROLLER/STATE  eight frames of a state
  --set NAME=VALUE         a parameter of that controller
)";

struct Arguments {
    std::string output;
    bool all = false;
    int side = 200;
    sheets::Request request;
};

Arguments ReadArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    std::vector<std::string> finishes;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator on, so the value is not read again as an option or a
        // model.
        const auto value = [&] {
            if (word + 1 == words.end()) engine::ThrowAbout("expected a value after", *word);
            return *++word;
        };
        if (*word == "--all") {
            arguments.all = true;
        } else if (*word == "--size") {
            // Clamped before the cast, which drops the fraction: 5000 becomes 2048 and 99.7
            // becomes 99.
            arguments.side = static_cast<int>(std::clamp(engine::ParseNumber(value()), 32.f, 2048.f));
        } else if (*word == "--views") {
            arguments.request.views = true;
        } else if (*word == "--details") {
            arguments.request.details = true;
        } else if (*word == "--finish") {
            finishes.push_back(value());
        } else if (*word == "--clip") {
            arguments.request.clip = value();
        } else if (*word == "--set") {
            arguments.request.parameters.push_back(value());
        } else if (word->starts_with("-")) {
            engine::ThrowAbout("unknown option", *word);
        } else if (arguments.output.empty()) {
            // The first plain word is the output, wherever the options stand; with --all it names
            // the folder.
            arguments.output = *word;
        } else {
            arguments.request.models.push_back(*word);
        }
    }
    // Replaces the default list instead of adding to it: "--finish gold" asks for gold alone.
    if (!finishes.empty()) arguments.request.finishes = finishes;
    return arguments;
}

void SaveAll(const std::string& folder, int side, engine::Engine& run) {
    std::filesystem::create_directories(folder);
    // An exception ends the whole run, so sheets saved before it remain and later ones are not
    // made.
    for (const std::string kind : {"brainrots", "skins", "wings", "pets", "gears"}) {
        sheets::SaveSheet(sheets::MakeCells({{kind}}), side, folder + "/" + kind + ".png");
    }
    // Of these sheets, this one asks for "fire", so it is the one that passes the engine.
    sheets::SaveSheet(
        sheets::MakeCells(
            {.models = {"brainrots"}, .finishes = {"gold", "diamond", "galaxy", "rainbow", "fire"}, .run = &run}),
        side, folder + "/finishes.png");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Arguments arguments = ReadArguments({argv + 1, argv + argc});
    // Comes before the engine and the sheets because drawing needs its GL context, and as a local
    // it outlives the engine.
    const host::Window context(host::Window::Kind::Offscreen, {64, 64});
    engine::Engine run({.assetFolder = host::AssetFolder()});
    arguments.request.run = &run;
    if (arguments.all) {
        SaveAll(arguments.output, arguments.side, run);
    } else {
        sheets::SaveSheet(sheets::MakeCells(arguments.request), arguments.side, arguments.output);
    }
    // A sheet may have been saved and the code still be 1, when a model was left out.
    return engine::FaultCount() > 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "sheets: %s\n", error.what());
    return 1;
}
