#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/scene/Layer.h"

namespace engine::nav {

struct BakeSettings {
    LayerMask layers{kDefaultLayer};
    /// The part of the scene to bake; by default all of it. The time taken grows with the area.
    std::optional<Bounds> bounds;
    float cellSize = 1;  ///< A passage must be two cells wider than an agent.
    float agentRadius = 1;
    float agentHeight = 5;
    float stepHeight = 1.5f;
    float slopeLimit = 50;
};

/// The walkable surface of a scene. It never changes, and may be added any number of times.
struct NavMeshData;

/// Bakes the solid colliders that are enabled on active objects, leaving out those on and under characters, agents,
/// obstacles and rigid bodies. It works inside a scene builder too: call it once the scenery stands.
std::shared_ptr<const NavMeshData> Bake(const BakeSettings& settings = {});

/// Names added data. A default one is invalid.
struct DataHandle {
    int id = 0;

    bool IsValid() const { return id != 0; }
};

/// Puts the data to use, in place of any other, until it is removed or the scene changes. The handle is invalid when
/// there is nothing to walk on.
DataHandle AddData(std::shared_ptr<const NavMeshData> data);
void RemoveData(DataHandle handle);

/// The nearest walkable point within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);

enum class PathStatus {
    Complete,
    Partial,  ///< It ends as near to the goal as one can get.
    Invalid,
};

struct Path {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included.
};

/// How far from the mesh the ends of a path, and an agent, may be.
inline constexpr float kSnapDistance = 50;

/// The way between the walkable points nearest to `from` and `to`.
Path FindPath(Vec3 from, Vec3 to);

}  // namespace engine::nav
