/*
 * Writes problems and faults to stderr, and counts the faults for the whole process.
 */
#include "engine/core/Fault.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>

namespace engine {
namespace {

int faults = 0;

}  // namespace

void ReportProblem(std::string_view text) {
    std::fputs(fmt::format("{}\n", text).c_str(), stderr);
}

void ReportFault(std::string_view text) {
    ++faults;
    ReportProblem(fmt::format("fault: {}", text));
}

void ReportCurrentException() {
    try {
        // Throws the current exception again to learn its type. Outside a catch block this would
        // end the process.
        throw;
    } catch (const std::exception& error) {
        ReportFault(error.what());
    } catch (...) {
        ReportFault("unknown exception");
    }
}

int FaultCount() {
    return faults;
}

}  // namespace engine
