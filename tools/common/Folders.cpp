/*
 * Makes temporary folders under unique names and finds files through the link that Linux keeps to
 * the running program.
 */
#include "common/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace tools {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "brainrot-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    // Errors are dropped here, because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string BesideProgram(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace tools
