#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

namespace host {

/// The options of every program that runs the game.
struct Options {
    std::string dataFolder;    ///< Empty for the program's default.
    std::string remoteConfig;  ///< A file or a URL; empty for the shipped values.
    bool requireConsent = false;
    glm::ivec2 size{1280, 720};
};

/// Reads `Options`, and whatever else a program adds, from its arguments.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// A name without dashes is a positional argument. The value must outlive `Parse`.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, uint64_t& value, const std::string& help);
    void Add(const std::string& name, bool& flag, const std::string& help);

    /// False when --help or --version has been answered and nothing is left to do. Throws for a bad option.
    bool Parse(int argc, const char* const* argv);

    Options options;

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace host
