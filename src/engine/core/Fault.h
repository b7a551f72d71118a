#pragma once

#include <string_view>

/// Failures that always reach stderr, whatever the log's switches say.
namespace engine {

/// Reports trouble from outside that the game copes with: a failed save, an unreadable file or remote value.
void ReportProblem(std::string_view text);

/// Reports and counts a fault, which is a bug in the game or its content.
void ReportFault(std::string_view text);
/// Reports the exception that is being handled as a fault.
void ReportCurrentException();
/// Faults since the process started.
int FaultCount();

/// Runs a callback; an exception that leaves it becomes a fault and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
