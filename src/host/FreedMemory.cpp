#include "host/FreedMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/scene/Scenes.h"

namespace host {
namespace {

/// The library of the rasteriser's shader compiler.
constexpr std::string_view kCompilerLibrary = "libLLVM";

}  // namespace

FreedMemory::FreedMemory() {
    // Between two scenes, when the old one is gone and the new one not yet built.
    engine::scenes::OnChanging().Connect(*this, [] {
        malloc_trim(0);
        PageOutMappedFile(kCompilerLibrary);
    });
}

int PageOutMappedFile(std::string_view name) {
    int advised = 0;
#ifdef MADV_PAGEOUT
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        uintptr_t begin = 0, end = 0;
        char permissions[5] = {};
        unsigned long inode = 0;
        int pathAt = 0;
        // Address range, permissions, offset, device, inode and path; the inode is 0 for memory of no file.
        if (std::sscanf(line.c_str(), "%lx-%lx %4s %*s %*s %lu %n", &begin, &end, permissions, &inode, &pathAt) < 4 ||
            inode == 0 || std::string_view(line).substr(pathAt).find(name) == std::string_view::npos) {
            continue;
        }
        if (permissions[1] == 'w') continue;
        advised += madvise(reinterpret_cast<void*>(begin), end - begin, MADV_PAGEOUT) == 0;
    }
#endif
    return advised;
}

}  // namespace host
