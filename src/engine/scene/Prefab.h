#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// Names an object template: a builder function registered under this key. A default one is "no template".
struct Prefab {
    Prefab() = default;
    explicit Prefab(std::string templateKey) : key(std::move(templateKey)) {}

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Prefab&) const = default;

    std::string key;
};

/// `builder` fills an empty object, which is named after the last part of the key.
void RegisterPrefab(std::string key, std::function<void(Object& root)> builder);
/// Serves every key "<family>/<rest>" that has no builder of its own.
void RegisterPrefabFamily(std::string family, std::function<void(Object& root, const std::string& rest)> builder);
bool IsRegistered(const Prefab& prefab);

/// Where a new object goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.

    void ApplyPose(Object& object) const;
};

/// Builds a copy of a template, places it and only then brings it to life. Throws for an unknown key.
Object& Instantiate(const Prefab& prefab, const Placement& placement = {});

/// Runs `builder` the way a template's runs: what it adds comes to life only once all of it is wired.
void Build(const std::function<void()>& builder);

}  // namespace engine
