/*
 * Reaches the activity through a weak pointer, so once it is gone it counts as not running, and
 * stopping it does nothing.
 */
#include "engine/core/Handle.h"

namespace engine {

bool Handle::IsRunning() const {
    const auto activity = _activity.lock();
    return activity && activity->IsRunning();
}

void Handle::Stop() const {
    if (const auto activity = _activity.lock()) activity->Stop();
}

void Handle::Replace(Handle next) {
    Stop();
    *this = std::move(next);
}

}  // namespace engine
