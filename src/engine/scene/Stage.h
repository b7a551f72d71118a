#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Owns the objects and walks their components through the life cycle. Game code uses `Object`, `Component` and
/// Scenes.h instead.
class Stage {
public:
    static Stage& Get() { return RunLocal<Stage>(); }

    std::vector<Object*> roots;  ///< Owned; an object owns its children.

    Object& NewObject(std::string name, Object* parent);
    void Attach(Component& component, Object& object);
    /// Runs `builder`, then brings the components that it added to life, in the order it added them.
    void Build(const std::function<void()>& builder);
    /// Tells the components under `object` when its place or switch has made it active or inactive.
    void ApplyActive(Object& object);
    /// Calls the hooks that bring a component in line with its switches.
    void Reconcile(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendPause(bool paused);

    void Doom(Object& object) { _doomed.emplace_back(object); }
    void DestroyDoomed();
    /// Destroys the scene's objects now, or all objects.
    void Clear(bool keptOnesToo);

    /// A scene that is about to be replaced is frozen: it gets no more updates or messages.
    void Freeze() { _frozen = true; }
    bool IsFrozen() const { return _frozen; }
    bool IsFrozen(const Object& object) const { return _frozen && !object.IsKeptAcrossScenes(); }

    /// Runs a hook; an exception becomes a fault that names the component's object.
    template <class Hook>
    static void Call(Component& component, Hook hook) {
        try {
            hook();
        } catch (...) {
            ReportFailure(component);
        }
    }

private:
    static void ReportFailure(const Component& component);
    void Create(Component& component);
    void Awaken(const std::vector<Component*>& components);
    void List(Component& component);
    void SendDestroy(Object& object);

    uint32_t _lastId = 0;
    int _buildDepth = 0;
    bool _frozen = false;
    std::vector<Component*> _unbuilt;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Object>> _doomed;
};

}  // namespace engine
