#include "engine/navigation/Surface.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace engine::nav {
namespace {

constexpr int kPolygonRefBits = 22;  ///< What a tile's number and a polygon's share in a reference.
constexpr int kMostSearchNodes = 16384;
constexpr int kLongestCorridor = 2048;
constexpr int kMostCorners = 256;
constexpr int kMostCornersCut = 6;
constexpr float kCloseBy = 3;  ///< Most searches succeed within this, which is far cheaper than a wide one.

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh is too large");
}

}  // namespace

Surface::Surface(std::shared_ptr<const NavMeshData> data) : _data(std::move(data)), _tiles(_data->tiles.size()) {
    const Vec3 origin = _data->bounds.min;
    const int maxTiles = static_cast<int>(std::bit_ceil(_tiles.size()));
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 _data->TileSize(),
                                 _data->TileSize(),
                                 maxTiles,
                                 (1 << kPolygonRefBits) / maxTiles};
    Check(_mesh.init(&params));
    Check(_query.init(&_mesh, kMostSearchNodes));
    for (size_t i = 0; i < _tiles.size(); ++i) Install(_tiles[i], _data->tiles[i].mesh);
}

void Surface::Install(LiveTile& tile, std::vector<unsigned char> mesh) {
    if (tile.ref) _mesh.removeTile(std::exchange(tile.ref, 0), nullptr, nullptr);
    tile.mesh = std::move(mesh);
    if (!tile.mesh.empty()) Check(_mesh.addTile(tile.mesh.data(), static_cast<int>(tile.mesh.size()), 0, 0, &tile.ref));
}

bool Surface::Carve(std::span<const physics::RoundedBox> obstacles) {
    bool changed = false;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const Tile& tile = _data->tiles[i];
        std::vector<physics::RoundedBox> own;
        for (const physics::RoundedBox& obstacle : obstacles) {
            if (BoundsOf(obstacle).Overlaps(tile.reach)) own.push_back(obstacle);
        }
        if (own == _tiles[i].obstacles) continue;
        Install(_tiles[i], own.empty() ? tile.mesh : _data->BakeTile(tile, own));
        _tiles[i].obstacles = std::move(own);
        changed = true;
    }
    return changed;
}

std::optional<Surface::Place> Surface::Locate(Vec3 position, float maxDistance) const {
    for (const float reach : {std::min(kCloseBy, maxDistance), maxDistance}) {
        // The mesh's heights are coarse, so the distance is judged from the ground itself.
        const Vec3 extent = Vec3(reach) + kUp * _data->settings.stepHeight;
        Place place;
        _query.findNearestPoly(&position.x, &extent.x, &_filter, &place.polygon, &place.point.x);
        if (!place.polygon) continue;
        place.point = _data->OnGround(place.point);
        if (Distance(place.point, position) <= reach) return place;
    }
    return std::nullopt;
}

Vec3 Surface::ClosestOn(dtPolyRef polygon, Vec3 point) const {
    Vec3 closest = point;
    _query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

std::optional<Vec3> Surface::Sample(Vec3 position, float maxDistance) const {
    const auto place = Locate(position, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

Vec3 Surface::Slide(Vec3 from, Vec3 to) const {
    const auto start = Locate(from, kCloseBy);
    if (!start) return from;
    std::array<dtPolyRef, 32> visited{};
    int count = 0;
    Vec3 reached = from;
    _query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &_filter, &reached.x, visited.data(), &count,
                            visited.size());
    return count > 0 ? _data->OnGround(ClosestOn(visited[count - 1], reached)) : from;
}

bool Surface::IsInSight(const Place& from, const Place& to) const {
    std::array<dtPolyRef, 256> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = crossed.size()};
    const dtStatus status = _query.raycast(from.polygon, &from.point.x, &to.point.x, &_filter, 0, &hit);
    if (status != DT_SUCCESS || hit.t < 0.999f || hit.pathCount == 0) return false;
    // The ray is flat, and may have ended on another storey.
    return Distance(ClosestOn(crossed[hit.pathCount - 1], to.point), to.point) < _data->settings.agentHeight / 2;
}

std::vector<Surface::Place> Surface::PullTaut(const Place& start, const Place& end,
                                              std::span<const dtPolyRef> corridor) const {
    std::array<Vec3, kMostCorners> points;
    std::array<dtPolyRef, kMostCorners> polygons;
    int count = 0;
    _query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), static_cast<int>(corridor.size()),
                            &points[0].x, nullptr, polygons.data(), &count, kMostCorners);
    // The search judges by the middles of edges, so its corridor may bend round a tile's corner on open ground.
    std::vector<Place> places{start};
    for (int at = 0; at < count - 1;) {
        int next = std::min(at + kMostCornersCut, count - 1);
        while (next > at + 1 && !IsInSight(places.back(), {polygons[next], points[next]})) --next;
        places.push_back({polygons[next], _data->OnGround(points[next])});
        at = next;
    }
    return places;
}

Path Surface::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Locate(from, kSnapDistance);
    auto end = Locate(to, kSnapDistance);
    if (!start || !end) return {};
    if (IsInSight(*start, *end)) return {PathStatus::Complete, {start->point, end->point}};

    std::array<dtPolyRef, kLongestCorridor> corridor;
    int count = 0;
    _query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &_filter, corridor.data(), &count,
                    kLongestCorridor);
    if (count == 0) return {};
    Path path{corridor[count - 1] == end->polygon ? PathStatus::Complete : PathStatus::Partial};
    if (path.status == PathStatus::Partial) end->point = ClosestOn(corridor[count - 1], to);
    for (const Place& place : PullTaut(*start, *end, std::span(corridor).first(count))) {
        path.corners.push_back(place.point);
    }
    return path;
}

}  // namespace engine::nav
