/*
 * Locates the program's files through SDL and checks them up front, so that a missing asset or an
 * unwritable data folder is reported by name at the check instead of at some later use.
 */
#include "host/Folders.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// Takes ownership of a string that SDL allocated: copies it, then frees it. Null means that SDL
// failed, and throws with its reason.
std::string TakeSdlPath(char* path, std::string_view what) {
    if (!path) throw std::runtime_error(fmt::format("cannot find {} ({})", what, SDL_GetError()));
    std::string copy = path;
    SDL_free(path);
    return copy;
}

std::string BesideProgram(const std::string& name) {
    // SDL's base path ends in a separator, so the name is simply appended.
    const std::string path = TakeSdlPath(SDL_GetBasePath(), "the program's folder") + name;
    if (std::error_code error; !fs::exists(path, error)) throw std::runtime_error("missing asset: " + path);
    return path;
}

}  // namespace

std::string AssetFolder() {
    const std::string folder = BesideProgram("assets");
    std::ifstream list(BesideProgram("assets.txt"));
    // Called for its check alone: the first listed file that is absent throws.
    for (std::string file; std::getline(list, file);) BesideProgram(file);
    return folder;
}

std::string TypefaceFile() {
    return BesideProgram("typeface.otf");
}

std::string PrepareDataFolder(const std::string& folder) {
    const std::string path =
        folder.empty() ? TakeSdlPath(SDL_GetPrefPath("", "brainrot"), "the user's data folder") : folder;
    const fs::path probe = fs::path(path) / ".probe";
    std::error_code error;
    fs::create_directories(path, error);
    // Actually creating a file shows whether writing works, which the folder's existence alone
    // would not. If making the folder failed, the message takes its reason from error, otherwise
    // from errno.
    std::FILE* file = error ? nullptr : std::fopen(probe.c_str(), "w");
    if (!file) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {} ({})", path,
                                             error ? error.message() : std::strerror(errno)));
    }
    std::fclose(file);
    fs::remove(probe, error);
    return path;
}

}  // namespace host
