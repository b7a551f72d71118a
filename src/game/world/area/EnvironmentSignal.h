#pragma once

#include "engine/core/Observable.h"
#include "engine/core/RunLocal.h"

namespace game {

enum class EnvironmentState { Day, Night, Fire, Music, Snow };

/// The weather that was announced last. It outlasts the scene that announced it.
struct EnvironmentSignal {
    static engine::Observable<EnvironmentState>& CurrentEnvironment() {
        return engine::RunLocal<engine::Observable<EnvironmentState>>();
    }
};

}  // namespace game
