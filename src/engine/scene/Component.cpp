/*
 * Passes enabling on to the stage and ties routines to the object's activity.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Stage::Get().Reconcile(*this);
}

Handle Component::StartRoutine(Routine routine) {
    if (!IsActive()) return {};
    const Handle handle = StartTask(std::move(routine));
    // Stops a routine if the object became inactive during its launch.
    if (!IsActive()) handle.Stop();
    std::erase_if(_routines, [](const Handle& other) { return !other.IsRunning(); });
    return _routines.emplace_back(handle);
}

}  // namespace engine
