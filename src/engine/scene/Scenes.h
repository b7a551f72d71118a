#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace engine {

struct SceneDefinition {
    /// Creates the scene's objects. It runs when the scene activates, after the previous scene has gone.
    std::function<void()> build;
    /// Work that needs no objects, such as reading models; a background load does one piece a frame.
    std::vector<std::function<void()>> preparations;
};

/// A scene being loaded in the background.
struct SceneLoad {
    static constexpr float kReady = 0.9f;  ///< Where the progress stands while activation is held.

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// One scene is active at a time. Scenes change between frames.
namespace scenes {

void Register(std::string name, SceneDefinition definition);

/// Replaces the active scene before the next frame; the old one stops at once. Throws for an unknown name.
void Load(const std::string& name);
/// Begins a load in the background, in place of any that is under way. Null for an unknown name.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Removes the scene at the end of the frame, if it is the active one.
void Unload(const std::string& name);

/// Already the new name while a scene is being built.
const std::string& ActiveName();
/// Raised between two scenes: the old objects are gone and the new ones are not built yet.
Signal<>& OnChanging();

/// The objects without a parent, those kept across scenes included.
const std::vector<Object*>& Roots();
/// The first active object with this tag, or null.
Object* FindByTag(std::string_view tag);
/// The first `T` on an active object, or null. This walks the whole scene.
template <class T>
T* Find() {
    for (const Object* root : Roots()) {
        if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

/// Carries the pending load one frame further. Called by the engine alone.
void AdvanceLoad();

}  // namespace scenes
}  // namespace engine
