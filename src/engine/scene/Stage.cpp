/*
 * Creates objects, wakes their components, runs the hooks of each frame and tears objects down.
 * New components wait in _unbuilt until the outermost Build ends; Awaken then creates and enables
 * them, and Reconcile queues a newly live one for Start or for updates. Doomed objects stay in
 * memory until their components have been told. Hooks may change the tree or these lists, which is
 * why many loops copy them or walk by index.
 */
#include "engine/scene/Stage.h"

namespace engine {

Object& Stage::NewObject(std::string name, Object* parent) {
    auto* object = new Object(std::move(name), ++_lastId);
    object->_parent = parent;
    object->Siblings().push_back(object);
    if (parent) {
        object->_active = parent->_active;
        object->layer = parent->layer;
    }
    return *object;
}

// Outside a Build this opens its own, so the component is handled before Attach returns; inside
// one, it waits for the outermost to end.
void Stage::Attach(Component& component, Object& object) {
    component._object = &object;
    Build([&] { _unbuilt.push_back(&component); });
}

void Stage::Build(const std::function<void()>& builder) {
    ++_buildDepth;
    try {
        builder();
    } catch (...) {
        if (--_buildDepth == 0) _unbuilt.clear();  // Half-wired components never come to life.
        throw;
    }
    if (--_buildDepth > 0) return;
    // Emptied before any hook runs, since a hook that adds components starts a Build of its own.
    const auto built = std::exchange(_unbuilt, {});
    for (Component* component : built) component->_built = true;
    Awaken(built);
}

void Stage::ApplyActive(Object& object) {
    const bool wasActive = object._active;
    object.RefreshActive();
    if (object._active != wasActive) Awaken(object.ComponentsInTree(Inactive::Skip));
}

// Two passes, so that an OnEnable here can rely on the rest of the batch having been through
// Create.
void Stage::Awaken(const std::vector<Component*>& components) {
    for (Component* component : components) Create(*component);
    for (Component* component : components) Reconcile(*component);
}

// A component on an inactive object is passed over and gets its OnCreate when the object first
// becomes active. The flag is set before the hook, so a nested call cannot create it twice.
void Stage::Create(Component& component) {
    if (component._created || !component._built || component._destroyed || !component.IsActive()) return;
    component._created = true;
    Call(component, [&] { component.OnCreate(); });
}

void Stage::Reconcile(Component& component) {
    const bool active = component.IsActive() && !component._destroyed;
    if (!active) {
        // Inactivity or destruction stops the routines; switching off just the component leaves
        // them running.
        for (const Handle& routine : std::exchange(component._routines, {})) routine.Stop();
    }
    const bool live = active && component._enabled && component._created;
    if (live == component._live) return;
    component._live = live;
    if (!live) return Call(component, [&] { component.OnDisable(); });

    if (component._started) {
        List(component);
    } else {
        _unstarted.emplace_back(component);
    }
    Call(component, [&] { component.OnEnable(); });
}

// The _listed flag stays set until RunUpdates drops the entry, so going off and on again in
// between does not list a component twice.
void Stage::List(Component& component) {
    if (!std::exchange(component._listed, true)) _updating.emplace_back(component);
}

void Stage::RunStarts() {
    // The size is read anew each time, so what a Start brings to life is started in this same
    // pass. Entries skipped here are dropped; Reconcile queues a disabled component again once it
    // goes live.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_live || component->_started || IsFrozen(component->GetObject())) continue;
        component->_started = true;
        List(*component);
        Call(*component, [&] { component->Start(); });
    }
    _unstarted.clear();
}

void Stage::RunUpdates() {
    std::erase_if(_updating, [](const Ref<Component>& entry) {
        if (!entry) return true;
        entry->_listed = entry->_live && (entry->_updates || entry->_lateUpdates);
        return !entry->_listed;
    });
    // The count is fixed up front, so components listed during the pass wait for a later one.
    for (size_t i = 0, count = _updating.size(); i < count && !_frozen; ++i) {
        Component& component = *_updating[i];
        if (component._live && component._updates) Call(component, [&] { component.Update(); });
    }
}

void Stage::RunLateUpdates() {
    for (size_t i = 0, count = _updating.size(); i < count && !_frozen; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_live && component->_lateUpdates)
            Call(*component, [&] { component->LateUpdate(); });
    }
}

void Stage::SendPause(bool paused) {
    for (const Object* root : std::vector(roots)) {
        for (Component* component : root->ComponentsInTree(Inactive::Skip)) {
            if (component->_live) Call(*component, [&] { component->OnPause(paused); });
        }
    }
}

// The _destroyed mark makes Reconcile see the component as inactive, which stops its routines and
// calls OnDisable before OnDestroy. It also lets DestroyDoomed walk the same tree again without
// telling a component twice.
void Stage::SendDestroy(Object& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (std::exchange(component._destroyed, true)) continue;
        Reconcile(component);
        if (component._created) Call(component, [&] { component.OnDestroy(); });
    }
    // Parents go first, so that one can save a child by detaching it.
    for (Object* child : std::vector(object._children)) {
        if (child->_parent == &object) SendDestroy(*child);
    }
}

void Stage::DestroyDoomed() {
    while (!_doomed.empty()) {
        // Everything doomed together is still there while any of it hears of its end.
        const auto doomed = std::exchange(_doomed, {});
        // A hook may move an object to a part of the tree that has been walked already, so look again afterwards.
        const auto hasUntold = [](const Ref<Object>& object) {
            return object && !std::ranges::all_of(object->ComponentsInTree(Inactive::Include), &Component::_destroyed);
        };
        while (std::ranges::any_of(doomed, hasUntold)) {
            for (const Ref<Object>& object : doomed) {
                if (object) SendDestroy(*object);
            }
        }
        for (const Ref<Object>& object : doomed) delete object.Get();
    }
}

void Stage::Clear(bool keptOnesToo) {
    // Repeats because hooks may create new roots or doom more objects; it ends when a round finds
    // nothing to remove.
    do {
        DestroyDoomed();
        for (Object* root : roots) {
            if (keptOnesToo || !root->_kept) Doom(*root);
        }
    } while (!_doomed.empty());
    _frozen = false;
}

void Stage::ReportFailure(const Component& component) {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        ReportFault(component.GetObject().Path() + ": " + error.what());
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
