/*
 * Wraps a CLI11 parser whose options write straight into the caller's variables and into this
 * object's Options. The constructor registers the shared options, a program adds its own through
 * Add, and Parse fills them all in; an option that isn't given leaves its default in place.
 */
#include "host/CommandLine.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "content/Game.h"

namespace host {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char rest = 0;
    // Exactly two conversions must succeed. The trailing %c catches leftovers, so "1280x720px"
    // yields three and is refused, while "1280" yields one. The width of five keeps a long number
    // from overflowing an int: "100000x720" stops at the sixth digit, where an x is expected. Both
    // limits are themselves allowed.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw std::runtime_error(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kSmallestSide,
                                             kLargestSide, text));
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    _parser->set_version_flag("--version", program + " " + content::BuildVersion());
    _parser->add_option("--data-dir", options.dataFolder, "Where saves and preferences live")->type_name("DIR");
    _parser->add_option("--remote-config", options.remoteConfig, "Where the remote values come from")
        ->type_name("FILE_OR_URL");
    Add("--require-consent", options.requireConsent, "Ask for consent to ads, as some regions require");
    const auto setSize = [this](const std::string& text) { options.size = ParseSize(text); };
    _parser->add_option_function<std::string>("--size", setSize, "The picture's size in pixels (1280x720)")
        ->type_name("WxH");
}

// Defined here because unique_ptr needs the complete CLI::App to destroy it, and the header only
// declares it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, uint64_t& value, const std::string& help) {
    _parser->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, bool& flag, const std::string& help) {
    _parser->add_flag(name, flag, help);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser->parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        _parser->exit(request);
        return false;
    }
}

}  // namespace host
