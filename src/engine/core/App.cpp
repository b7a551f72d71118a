/*
 * Gives access to the app's state and its phase signals, both held through `RunLocal`.
 */
#include "engine/core/App.h"

#include <array>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

// Sized from `Save`, which must therefore stay the last phase.
struct Phases : std::array<Signal<>, static_cast<size_t>(Phase::Save) + 1> {};

}  // namespace

AppState& App() {
    return RunLocal<AppState>();
}

Signal<>& OnPhase(Phase phase) {
    return RunLocal<Phases>()[static_cast<size_t>(phase)];
}

}  // namespace engine
