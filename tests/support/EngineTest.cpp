#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "brainrot-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void EngineTest::Restart() {
    run.reset();
    run.emplace(engine::AppSettings{.assetFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
                                    .dataFolder = data.Path()});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) run->Step(1 / 60.f);
}

}  // namespace test
