/*
 * Maps template keys to builder functions and turns a key into a live object. Instantiate finds
 * the builder, creates an empty root, and runs builder and placement inside one Build, so that
 * components wake up in their final pose. Registering a key again replaces its builder.
 */
#include "engine/scene/Prefab.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

struct Builders {
    std::map<std::string, std::function<void(Object&)>> single;
    std::map<std::string, std::function<void(Object&, const std::string&)>> families;
};

// A full key wins over a family. Otherwise the first slash splits it: "a/b/c" asks family "a" for
// the rest "b/c".
std::function<void(Object&)> FindBuilder(const std::string& key) {
    const auto& [single, families] = RunLocal<Builders>();
    if (const auto found = single.find(key); found != single.end()) return found->second;
    const size_t slash = key.find('/');
    const auto family = families.find(key.substr(0, slash));
    if (slash == std::string::npos || family == families.end()) return nullptr;
    // The reference stays good because a std::map does not move its elements when others are
    // added.
    return [&builder = family->second, rest = key.substr(slash + 1)](Object& root) { builder(root, rest); };
}

}  // namespace

void RegisterPrefab(std::string key, std::function<void(Object&)> builder) {
    RunLocal<Builders>().single[std::move(key)] = std::move(builder);
}

void RegisterPrefabFamily(std::string family, std::function<void(Object&, const std::string&)> builder) {
    RunLocal<Builders>().families[std::move(family)] = std::move(builder);
}

bool IsRegistered(const Prefab& prefab) {
    return FindBuilder(prefab.key) != nullptr;
}

void Placement::ApplyPose(Object& object) const {
    if (position) object.SetPosition(*position);
    if (rotation) object.SetRotation(*rotation);
}

Object& Instantiate(const Prefab& prefab, const Placement& placement) {
    const auto builder = FindBuilder(prefab.key);
    if (!builder) throw std::invalid_argument("there is no template \"" + prefab.key + "\"");
    // Without a slash, npos + 1 wraps to 0 and the whole key is the name; "a/b/c" gives "c".
    Object& root = Stage::Get().NewObject(prefab.key.substr(prefab.key.rfind('/') + 1), placement.parent);
    try {
        Build([&] {
            builder(root);
            placement.ApplyPose(root);
        });
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

void Build(const std::function<void()>& builder) {
    Stage::Get().Build(builder);
}

}  // namespace engine
