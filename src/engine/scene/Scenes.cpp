/*
 * Keeps the registered scenes and carries at most one pending load forward. LoadAsync records the
 * name and a shared SceneLoad; AdvanceLoad then runs the preparations and, in a later call,
 * activates the scene. Load takes the same path but freezes the stage, which makes the next
 * AdvanceLoad activate at once.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Stage.h"

namespace engine::scenes {
namespace {

struct Director {
    std::map<std::string, SceneDefinition> definitions;
    std::string active;
    Signal<> onChanging;

    std::shared_ptr<SceneLoad> load;
    std::string loading;
    size_t prepared = 0;
};

Director& TheDirector() {
    return RunLocal<Director>();
}

void Activate(Director& director) {
    // Load and name are taken out first because a hook, a listener or the builder may call
    // LoadAsync, which overwrites both fields; such a new load stays pending.
    const auto load = std::move(director.load);
    const std::string name = director.loading;
    Stage::Get().Clear(false);
    director.active = name;
    director.onChanging.Emit();
    Guarded([&] { Stage::Get().Build(director.definitions.at(name).build); });
    load->progress = 1;
    load->done = true;
}

// Searches depth first; an inactive object hides its whole subtree.
Object* FindTagUnder(const std::vector<Object*>& objects, std::string_view tag) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (object->tag == tag) return object;
        if (Object* found = FindTagUnder(object->Children(), tag)) return found;
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, SceneDefinition definition) {
    TheDirector().definitions[std::move(name)] = std::move(definition);
}

void Load(const std::string& name) {
    if (!LoadAsync(name)) throw std::invalid_argument("there is no scene \"" + name + "\"");
    Stage::Get().Freeze();
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    Director& director = TheDirector();
    if (!director.definitions.contains(name)) return nullptr;
    director.loading = name;
    director.prepared = 0;
    return director.load = std::make_shared<SceneLoad>();
}

void Unload(const std::string& name) {
    if (name != ActiveName()) return;
    for (Object* root : Roots()) {
        if (!root->IsKeptAcrossScenes()) root->Destroy();
    }
}

const std::string& ActiveName() {
    return TheDirector().active;
}
Signal<>& OnChanging() {
    return TheDirector().onChanging;
}
const std::vector<Object*>& Roots() {
    return Stage::Get().roots;
}
Object* FindByTag(std::string_view tag) {
    return FindTagUnder(Roots(), tag);
}

void AdvanceLoad() {
    Director& director = TheDirector();
    if (!director.load) return;
    SceneLoad& load = *director.load;
    // A frozen stage skips the remaining preparations and ignores allowActivation.
    if (Stage::Get().IsFrozen() || (load.progress >= SceneLoad::kReady && load.allowActivation)) {
        return Activate(director);
    }
    const auto& work = director.definitions.at(director.loading).preparations;
    // The index moves on before the work runs, so a piece that fails is not tried again.
    if (director.prepared < work.size()) Guarded(work[director.prepared++]);
    const bool ready = director.prepared == work.size();
    // With 1 of 4 pieces done this gives 0.9 * 0.25 = 0.225. The ready case also avoids 0 / 0 when
    // there are no preparations.
    load.progress = SceneLoad::kReady * (ready ? 1 : static_cast<float>(director.prepared) / work.size());
}

}  // namespace engine::scenes
