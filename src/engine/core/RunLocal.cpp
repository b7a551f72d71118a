/*
 * Keeps a stack of clean-up functions that EndRun() empties from the top.
 */
#include "engine/core/RunLocal.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        // Removed before the call, so a clean-up may register another and the loop still runs it.
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace engine
