#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace engine::nav {

class Surface;

/// The run's mesh in use, and what stands on it. Game code uses the components and NavMesh.h instead.
class Navigation : public Referable {
public:
    static Navigation& Get() { return RunLocal<Navigation>(); }
    Navigation();
    ~Navigation();

    DataHandle Add(std::shared_ptr<const NavMeshData> data);
    void Remove(DataHandle handle);

    /// The mesh with the obstacles carved as they stand now, or null.
    const Surface* CurrentSurface();
    /// Changes whenever the mesh does, which makes paths stale.
    int Version() const { return _version; }

    // The live ones, in the order they were enabled.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;

private:
    std::unique_ptr<Surface> _surface;
    std::vector<physics::RoundedBox> _carved;
    DataHandle _handle;
    int _version = 0;
};

}  // namespace engine::nav
