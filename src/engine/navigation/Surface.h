#pragma once

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/Place.h"

namespace engine::nav {

struct Route {
    PathStatus status = PathStatus::Invalid;
    std::vector<Place> corners;  ///< Without the start.
};

/// Baked data in use: Detour's mesh of it, less what the obstacles carve. For this folder's .cpp files.
class Surface {
public:
    explicit Surface(std::shared_ptr<const NavMeshData> data);

    /// Bakes again the tiles whose obstacles are no longer these. False when there were none.
    bool Carve(std::span<const physics::RoundedBox> obstacles);

    std::optional<Place> Locate(Vec3 position, float maxDistance) const;
    /// Where a walker gets to when it heads for `to`, a short way off, sliding along the mesh's edge.
    Place Slide(const Place& from, Vec3 to) const;
    /// Whether one can walk straight from one to the other.
    bool IsInSight(const Place& from, const Place& to) const;
    Route FindRoute(const Place& start, Vec3 to) const;

private:
    struct LiveTile {
        std::vector<unsigned char> mesh;  ///< Detour links tiles by writing into them, so it gets a copy.
        std::vector<physics::RoundedBox> obstacles;
        dtTileRef ref = 0;
    };

    void Install(LiveTile& tile, std::vector<unsigned char> mesh);
    Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const;
    std::vector<Place> PullTaut(const Place& start, const Place& end, std::span<const dtPolyRef> corridor) const;

    std::shared_ptr<const NavMeshData> _data;
    std::vector<LiveTile> _tiles;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace engine::nav
