#pragma once

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"

namespace engine::nav {

/// Baked data in use: Detour's mesh of it, less what the obstacles carve. For this folder's .cpp files.
class Surface {
public:
    explicit Surface(std::shared_ptr<const NavMeshData> data);

    /// Bakes again the tiles whose obstacles are no longer these. False when there were none.
    bool Carve(std::span<const physics::RoundedBox> obstacles);

    std::optional<Vec3> Sample(Vec3 position, float maxDistance) const;
    /// Where a walker at `from` gets to when it heads for `to`, a short way off, sliding along the mesh's edge.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    Path FindPath(Vec3 from, Vec3 to) const;

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{};
    };
    struct LiveTile {
        std::vector<unsigned char> mesh;  ///< Detour links tiles by writing into them, so it gets a copy.
        std::vector<physics::RoundedBox> obstacles;
        dtTileRef ref = 0;
    };

    void Install(LiveTile& tile, std::vector<unsigned char> mesh);
    std::optional<Place> Locate(Vec3 position, float maxDistance) const;
    Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const;
    bool IsInSight(const Place& from, const Place& to) const;
    std::vector<Place> PullTaut(const Place& start, const Place& end, std::span<const dtPolyRef> corridor) const;

    std::shared_ptr<const NavMeshData> _data;
    std::vector<LiveTile> _tiles;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace engine::nav
