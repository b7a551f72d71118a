/*
 * Adds the navigation data on creation and removes it on destruction, with the handle's validity
 * deciding whether there is anything to remove; missing data is logged and leaves the handle
 * unset.
 */
#include "game/world/props/NavMeshDataLoader.h"

#include "engine/core/Log.h"

namespace game {

void NavMeshDataLoader::OnCreate() {
    if (!navMeshData) {
        log::Error("The navigation data is not assigned");
        return;
    }
    _instance = nav::AddData(navMeshData);
    if (_instance.IsValid()) {
        log::Info("The navigation data was added");
    } else {
        log::Error("Adding the navigation data failed");
    }
}

void NavMeshDataLoader::OnDestroy() {
    if (_instance.IsValid()) nav::RemoveData(_instance);
}

}  // namespace game
