/*
 * Builds a Detour mesh from baked tiles and answers walking queries on it. Locate turns a position
 * into a Place, which the other queries start from. FindRoute places its goal the same way, tries
 * a straight line, and only then searches for a corridor of polygons, which PullTaut reduces to
 * corners. Carve swaps single tiles for ones baked round obstacles; polygon references into a
 * swapped tile are dead from then on, so a Place there must be located anew.
 */
#include "engine/navigation/Surface.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace engine::nav {
namespace {

constexpr int kPolygonRefBits = 22;  ///< What a tile's number and a polygon's share in a reference.
constexpr int kMostSearchNodes = 16384;
constexpr int kLongestCorridor = 2048;
// Between n polygons there are n - 1 edges to cross, and the start and end add two points, hence
// at most n + 1.
constexpr int kMostCorners = kLongestCorridor + 1;
constexpr int kMostCornersCut = 6;
constexpr float kSeamWidth = 1e-3f;
constexpr float kCloseBy = 3;  ///< Most searches succeed within this, which is far cheaper than a wide one.

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh is too large");
}

/// Finds the polygon nearest to a point, all but ignoring heights within the mesh's own error. Detour's search does
/// that only inside polygons, and so pulls a walker on the rim of a slope back to the floor at its foot.
struct NearestPolygon : dtPolyQuery {
    NearestPolygon(const dtNavMeshQuery& meshQuery, Vec3 searchPoint, float heightError)
        : query(meshQuery), centre(searchPoint), tolerance(heightError) {}

    // Detour hands over candidates in batches, so the best so far is kept in fields from call to
    // call.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* candidates, int count) override {
        constexpr float kTieBreak = 1e-3f;
        for (const dtPolyRef candidate : std::span(candidates, count)) {
            Vec3 closest{};
            query.closestPointOnPoly(candidate, &centre.x, &closest.x, nullptr);
            Vec3 offset = glm::abs(closest - centre);
            // Height within the tolerance counts for a thousandth, just enough to choose between
            // polygons that lie one above the other; beyond it only the excess counts. With a
            // tolerance of 0.6, a height of 0.5 becomes 0.0005 and one of 2 becomes 1.4.
            offset.y = std::max(offset.y - tolerance, offset.y * kTieBreak);
            if (LengthSquared(offset) >= distanceSquared) continue;
            distanceSquared = LengthSquared(offset);
            polygon = candidate;
            point = closest;
        }
    }

    const dtNavMeshQuery& query;
    Vec3 centre;
    float tolerance;
    float distanceSquared = std::numeric_limits<float>::max();
    dtPolyRef polygon = 0;
    Vec3 point{};
};

}  // namespace

Surface::Surface(std::shared_ptr<const NavMeshData> data) : _data(std::move(data)), _tiles(_data->tiles.size()) {
    const Vec3 origin = _data->bounds.min;
    // Tile and polygon numbers take whole bits, so the tile count is rounded up to a power of two:
    // 100 tiles become 128, or 7 bits, which leaves 15 bits, or 32768 polygons, for each tile. In
    // a 32-bit reference the remaining 10 bits are the fewest that Detour accepts for telling a
    // replaced tile from its successor.
    const int maxTiles = static_cast<int>(std::bit_ceil(_tiles.size()));
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 _data->TileSize(),
                                 _data->TileSize(),
                                 maxTiles,
                                 (1 << kPolygonRefBits) / maxTiles};
    Check(_mesh.init(&params));
    // The query keeps the address of the mesh, so it sees tiles that are added or swapped later.
    Check(_query.init(&_mesh, kMostSearchNodes));
    for (size_t i = 0; i < _tiles.size(); ++i) Install(_tiles[i], _data->tiles[i].mesh);
}

void Surface::Install(LiveTile& tile, std::vector<unsigned char> mesh) {
    // The old tile must leave the mesh before its bytes are replaced: added with zero flags, it is
    // not owned by Detour, which goes on reading tile.mesh in place. With an empty mesh nothing is
    // added and the reference stays zero.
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
        // Compared with what this tile was last baked with, so a gate that moves costs only the
        // tiles it left, touches or came to.
        if (own == _tiles[i].obstacles) continue;
        // With no obstacle left, a copy of the original mesh goes back in and nothing is baked.
        Install(_tiles[i], own.empty() ? tile.mesh : _data->BakeTile(tile, own));
        _tiles[i].obstacles = std::move(own);
        changed = true;
    }
    return changed;
}

std::optional<Place> Surface::Locate(Vec3 position, float maxDistance) const {
    for (const float reach : {std::min(kCloseBy, maxDistance), maxDistance}) {
        const float heightError = _data->settings.stepHeight * 1.5f;
        const Vec3 extent = Vec3(reach) + kUp * heightError;
        NearestPolygon nearest(_query, position, heightError);
        _query.queryPolygons(&position.x, &extent.x, &_filter, &nearest);
        if (!nearest.polygon) continue;
        const Place place{nearest.polygon, _data->OnGround(nearest.point)};
        // The search box reaches further at its corners than along its axes, over 5 units for a
        // reach of 3, so the true distance is checked here. A polygon that fails in the narrow
        // pass gets another chance in the wide one.
        if (Distance(place.point, position) <= reach) return place;
    }
    return std::nullopt;
}

Vec3 Surface::ClosestOn(dtPolyRef polygon, Vec3 point) const {
    // Should Detour reject the reference, the point itself comes back.
    Vec3 closest = point;
    _query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

Place Surface::Slide(const Place& from, Vec3 to) const {
    std::array<dtPolyRef, 64> visited;
    int count = 0;
    Vec3 reached{};
    _query.moveAlongSurface(from.polygon, &from.point.x, &to.x, &_filter, &reached.x, visited.data(), &count,
                            visited.size());
    // Detour visits nothing when it rejects the start, as it does for a polygon of a replaced
    // tile; the walker then stays put.
    if (count == 0) return from;
    // A point exactly on the seam between two tiles counts as inside neither, and the move then comes to nothing.
    if (reached == from.point) {
        const auto onSeam = Locate(to, kCloseBy);
        // Taken only if `to` itself lies on the mesh, give or take a thousandth of a unit on the
        // flat; otherwise the walker stays where it was.
        if (onSeam && Length(Flat(onSeam->point - to)) < kSeamWidth) return *onSeam;
    }
    // Detour moves in the plane and does not fit the height to the surface, so it is taken from
    // the last polygon visited.
    reached.y = ClosestOn(visited[count - 1], reached).y;
    return {visited[count - 1], _data->OnGround(reached)};
}

bool Surface::IsInSight(const Place& from, const Place& to) const {
    std::array<dtPolyRef, 256> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = crossed.size()};
    const dtStatus status = _query.raycast(from.polygon, &from.point.x, &to.point.x, &_filter, 0, &hit);
    // Detour gives a huge t when the ray meets no wall, and a wall in the last thousandth of the
    // way is let pass, so a goal on the very edge still counts. Asking for plain success also
    // turns down a list cut short at 256 polygons, whose last entry would not be where the ray
    // ended.
    if (status != DT_SUCCESS || hit.t < 0.999f || hit.pathCount == 0) return false;
    // The ray is flat, and may have ended on another storey.
    return Distance(ClosestOn(crossed[hit.pathCount - 1], to.point), to.point) < _data->settings.agentHeight / 2;
}

std::vector<Place> Surface::PullTaut(const Place& start, const Place& end, std::span<const dtPolyRef> corridor) const {
    std::array<Vec3, kMostCorners> points;
    std::array<dtPolyRef, kMostCorners> polygons;
    int count = 0;
    _query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), static_cast<int>(corridor.size()),
                            &points[0].x, nullptr, polygons.data(), &count, kMostCorners);
    if (count == 0) return {};
    // Detour gives the end point a zero reference, which would be useless as a Place.
    polygons[count - 1] = end.polygon;

    // The search judges by the middles of edges, so its corridor may bend round a tile's corner on open ground.
    std::vector<Place> corners;
    for (int at = 0; at < count - 1;) {
        const Place from{polygons[at], points[at]};
        // Tries the furthest corner first and steps back until one is in sight. From corner 0 of
        // 10, it tests 6, 5, 4, 3 and 2, then takes 1 untested, so the loop moves on each time.
        int next = std::min(at + kMostCornersCut, count - 1);
        while (next > at + 1 && !IsInSight(from, {polygons[next], points[next]})) --next;
        corners.push_back({polygons[next], _data->OnGround(points[next])});
        at = next;
    }
    return corners;
}

Route Surface::FindRoute(const Place& start, Vec3 to) const {
    auto end = Locate(to, kSnapDistance);
    if (!end) return {};
    if (IsInSight(start, *end)) return {PathStatus::Complete, {*end}};

    std::array<dtPolyRef, kLongestCorridor> corridor;
    int count = 0;
    _query.findPath(start.polygon, end->polygon, &start.point.x, &end->point.x, &_filter, corridor.data(), &count,
                    kLongestCorridor);
    if (count == 0) return {};
    const dtPolyRef last = corridor[count - 1];
    const bool complete = last == end->polygon;
    // When the goal is out of reach, the corridor ends at the polygon that the search judged
    // nearest to it, and the route leads to that polygon's closest point. Running out of search
    // nodes or of room in the corridor also ends in a partial route.
    if (!complete) end = {last, ClosestOn(last, to)};
    return {complete ? PathStatus::Complete : PathStatus::Partial,
            PullTaut(start, *end, std::span(corridor).first(count))};
}

}  // namespace engine::nav
