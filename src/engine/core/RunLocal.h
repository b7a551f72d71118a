#pragma once

namespace engine {

/// Has `cleanUp` called when the engine shuts down, after every object is gone; later registrations go first.
void AtEndOfRun(void (*cleanUp)());
/// Called by the engine alone.
void EndRun();

/// The run's one `T`, made on first use and destroyed with the engine. This stands in for mutable statics, so that
/// the game can be restarted inside one process.
template <class T>
T& RunLocal() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
