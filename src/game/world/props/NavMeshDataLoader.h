#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/world/Fwd.h"

namespace game {

/// Keeps a scene's baked navigation mesh in use for as long as it exists.
class NavMeshDataLoader : public Component {
public:
    std::shared_ptr<const nav::NavMeshData> navMeshData;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    nav::DataHandle _instance;
};

}  // namespace game
