/*
 * Checks that `host::PageOutMappedFile` drops the resident pages of a file mapping that was only
 * read and leaves alone one whose pages were written. One 4 MiB file is mapped twice in turn,
 * touched page by page, and its resident size is read from `/proc/self/smaps` before and after the
 * call. Where `MADV_PAGEOUT` is missing or refused, the test is skipped.
 */
#include "host/FreedMemory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

/// Kilobytes of the mapping at `address` that the process holds resident.
long ResidentKb(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t begin = 0, end = 0;
        // A mapping starts with a line such as `7f00-7f80 r--p`, and its fields follow until the
        // next such line. `Rss:` does not fit this pattern, so `inside` still tells whose size it
        // is.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2) {
            const auto at = reinterpret_cast<uintptr_t>(address);
            inside = begin <= at && at < end;
        } else if (inside && line.starts_with("Rss:")) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

TEST(FreedMemoryTest, PagesOutWhatIsReadFromAFileButNotWhatWasWritten) {
#ifndef MADV_PAGEOUT
    GTEST_SKIP() << "this system cannot page out";
#else
    const long page = sysconf(_SC_PAGESIZE);
    void* probe = mmap(nullptr, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool canPageOut = madvise(probe, page, MADV_PAGEOUT) == 0;
    munmap(probe, page);
    if (!canPageOut) GTEST_SKIP() << "this system cannot page out";

    constexpr size_t kSize = 4 << 20;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("paged_out_" + std::to_string(getpid()) + ".bin");
    std::ofstream(file, std::ios::binary) << std::string(kSize, 'x');
    const int descriptor = open(file.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written" : "read");
        const int protection = written ? PROT_READ | PROT_WRITE : PROT_READ;
        auto* bytes = static_cast<char*>(mmap(nullptr, kSize, protection, MAP_PRIVATE, descriptor, 0));
        ASSERT_NE(bytes, MAP_FAILED);
        int sum = 0;
        for (size_t i = 0; i < kSize; i += page) {
            // The mapping is private, so a write gives the process its own copy of the page, which
            // the file could not restore.
            if (written) bytes[i] = 'y';
            sum += static_cast<volatile char*>(bytes)[i];
        }
        EXPECT_GT(sum, 0);
        // The full 4 MiB are 4096 kB, which leaves 96 kB of slack.
        ASSERT_GE(ResidentKb(bytes), 4000);

        EXPECT_EQ(host::PageOutMappedFile(file.filename().string()), written ? 0 : 1);
        EXPECT_EQ(ResidentKb(bytes) >= 4000, written);
        munmap(bytes, kSize);
    }
    close(descriptor);
    std::filesystem::remove(file);
#endif
}

}  // namespace
