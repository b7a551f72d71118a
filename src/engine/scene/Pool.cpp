/*
 * Keeps returned objects on shelves, one per template key, and hands them out again before
 * building new ones. Spawn marks a new object with a Pooled component that holds its key and
 * starting pose; Despawn reads that mark to pick the shelf.
 */
#include "engine/scene/Pool.h"

#include <map>

#include "engine/scene/Component.h"

namespace engine::pool {
namespace {

/// Marks an object as the pool's, and remembers the local pose with which each of its lives begins.
struct Pooled : Component {
    std::string key;
    Vec3 position{};
    Quat rotation = kNoRotation;
    bool resting = false;
};

struct Shelves {
    Ref<Object> root;
    std::map<std::string, std::vector<Ref<Pooled>>> resting;
};

// Takes from the back and drops entries whose object was destroyed while it rested.
Pooled* TakeResting(const std::string& key) {
    auto& shelf = RunLocal<Shelves>().resting[key];
    while (!shelf.empty()) {
        Pooled* pooled = shelf.back().Get();
        shelf.pop_back();
        if (pooled) return pooled;
    }
    return nullptr;
}

}  // namespace

Object& Spawn(const Prefab& prefab, const Placement& placement) {
    if (Pooled* pooled = TakeResting(prefab.key)) {
        pooled->resting = false;
        Object& object = pooled->GetObject();
        // The parent comes first because the placement's pose is in the world, and activation
        // comes last so that hooks see the final pose.
        object.SetParent(placement.parent, KeepPose::Local);
        placement.ApplyPose(object.SetLocalPosition(pooled->position).SetLocalRotation(pooled->rotation));
        object.SetActive(true);
        return object;
    }
    Object* made = nullptr;
    // The outer Build holds back the one inside Instantiate, so Pooled is attached and the
    // template's pose recorded before OnCreate runs or the placement moves the object.
    Build([&] {
        made = &Instantiate(prefab, {.parent = placement.parent});
        auto& pooled = made->Add<Pooled>();
        pooled.key = prefab.key;
        pooled.position = made->LocalPosition();
        pooled.rotation = made->LocalRotation();
        placement.ApplyPose(*made);
    });
    return *made;
}

void Despawn(Object& object) {
    auto* pooled = object.Get<Pooled>();
    // Set before SetActive, so that a hook calling Despawn again returns here.
    if (pooled && std::exchange(pooled->resting, true)) return;
    object.SetActive(false);
    if (!pooled) return object.Destroy();

    Shelves& shelves = RunLocal<Shelves>();
    if (!shelves.root) shelves.root = Object::Create("Pool");
    object.SetParent(shelves.root.Get(), KeepPose::Local);
    shelves.resting[pooled->key].emplace_back(pooled);
    for (Component* component : object.ComponentsInTree(Inactive::Include)) {
        if (component->IsCreated()) Guarded([&] { component->OnDespawn(); });
    }
}

}  // namespace engine::pool
