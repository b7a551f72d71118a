#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

#include "engine/navigation/NavMeshData.h"

namespace engine::nav {
namespace {

constexpr float kCellHeight = 0.25f;
constexpr float kRounding = 0.01f;       ///< In cells: a face that lies on a cell's boundary stays out of the next one.
constexpr float kOutlineError = 1.1f;    ///< In cells: how far a simplified outline may stray.
constexpr float kHeightSampleCells = 5;  ///< The spacing of the samples that give polygons their heights.
constexpr float kHeightError = 0.75f;
constexpr int kSmallestIslandCells = 6;
constexpr int kMergedRegionCells = 400;
constexpr int kPolygonCorners = 6;
/// A triangle whose plan lies this much farther from a column than a cell's half width is passed over without feeling
/// for it; feeling counts smaller gaps as touching.
constexpr float kNearMiss = 0.01f;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    return {made, release};
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation tile is too intricate to bake");
}

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0 ? std::clamp(glm::dot(point - a, along) / length2, 0.f, 1.f) : 0.f;
    return glm::length(point - (a + along * t));
}

/// How far a point of the ground plan lies from the plan of a triangle: zero inside it.
float PlanDistance(Vec2 point, const physics::Triangle& triangle) {
    const Vec2 a{triangle[0].x, triangle[0].z}, b{triangle[1].x, triangle[1].z}, c{triangle[2].x, triangle[2].z};
    const auto side = [point](Vec2 from, Vec2 to) {
        const Vec2 edge = to - from, off = point - from;
        return edge.x * off.y - edge.y * off.x;
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return 0;
    return std::min({SegmentDistance(point, a, b), SegmentDistance(point, b, c), SegmentDistance(point, c, a)});
}

/// Turns shapes into the solid columns of a heightfield. Recast's own way takes surfaces, and would find floor to walk
/// on inside every large box.
class ColumnFiller {
public:
    ColumnFiller(rcContext& context, rcHeightfield& field, const Bounds& area, float slopeLimit)
        : _context(context), _field(field), _area(area), _leastUpness(std::cos(Radians(slopeLimit))) {}

    void Fill(const Tile::Piece& piece, bool walkable) {
        const Bounds& bounds = piece.bounds;
        const Vec3 from = (glm::max(bounds.min, _area.min) - Origin()) / _field.cs + kRounding;
        const Vec3 to = (glm::min(bounds.max, _area.max) - Origin()) / _field.cs - kRounding;
        const bool fillsBounds = FillsBounds(piece);
        for (int z = std::max(Floor(from.z), 0); z <= std::min(Floor(to.z), _field.height - 1); ++z) {
            for (int x = std::max(Floor(from.x), 0); x <= std::min(Floor(to.x), _field.width - 1); ++x) {
                if (fillsBounds) {
                    AddColumn(x, z, bounds.min.y, bounds.max.y, walkable);
                } else {
                    MeasureColumn(x, z, piece, walkable);
                }
            }
        }
    }

private:
    static int Floor(float value) { return static_cast<int>(std::floor(value)); }
    Vec3 Origin() const { return {_field.bmin[0], _field.bmin[1], _field.bmin[2]}; }

    static bool FillsBounds(const Tile::Piece& piece) {
        const auto* box = std::get_if<physics::RoundedBox>(&piece.shape);
        if (!box || box->radius > 0) return false;
        return std::ranges::all_of(std::array{kRight, kUp}, [&](Vec3 axis) {
            const Vec3 turned = glm::abs(box->rotation * axis);
            return turned.x + turned.y + turned.z < 1.0001f;
        });
    }

    /// Feels for the shape from above and below with a ball as wide as the cell, which no thin wall slips past.
    void MeasureColumn(int x, int z, const Tile::Piece& piece, bool walkable) {
        const float radius = _field.cs / 2;
        const Vec3 centre = Flat(Origin() + Vec3(x + 0.5f, 0, z + 0.5f) * _field.cs);
        // A ball that comes down the column meets a triangle only where its plan comes near; most of a slanting
        // triangle's bounds lie beside it.
        const auto* triangle = std::get_if<physics::Triangle>(&piece.shape);
        if (triangle && PlanDistance({centre.x, centre.z}, *triangle) > radius + kNearMiss) return;
        const Bounds around = piece.bounds.Grown(_field.cs);
        const auto top = Cast({centre + kUp * around.max.y, -kUp}, radius, around.Size().y, piece.shape);
        if (!top) return;
        const auto bottom = Cast({centre + kUp * around.min.y, kUp}, radius, around.Size().y, piece.shape);
        AddColumn(x, z, bottom.value_or(*top).point.y, top->point.y,
                  walkable && TopNormal(*top, piece.shape).y >= _leastUpness);
    }

    void AddColumn(int x, int z, float bottom, float top, bool walkable) {
        const int high = std::clamp(-Floor((Origin().y - top) / kCellHeight + kRounding), 1, RC_SPAN_MAX_HEIGHT);
        const int low = std::clamp(Floor((bottom - Origin().y) / kCellHeight), 0, high - 1);
        Check(rcAddSpan(&_context, _field, x, z, low, high, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
    }

    rcContext& _context;
    rcHeightfield& _field;
    Bounds _area;
    float _leastUpness;
};

std::vector<unsigned char> Pack(const Tile& tile, const BakeSettings& settings, rcPolyMesh& polygons,
                                const rcPolyMeshDetail& detail) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // Queries skip polygons without a flag.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .tileX = tile.x,
        .tileY = tile.z,
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = polygons.cs,
        .ch = polygons.ch,
    };
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &bytes, &size));
    std::vector<unsigned char> mesh(bytes, bytes + size);
    dtFree(bytes);
    return mesh;
}

}  // namespace

std::vector<unsigned char> NavMeshData::BakeTile(const Tile& tile,
                                                 std::span<const physics::RoundedBox> obstacles) const {
    if (tile.pieces.empty()) return {};
    const int side = kTileCells + BorderCells() * 2;
    const int headroom = static_cast<int>(std::ceil(settings.agentHeight / kCellHeight));
    const int climb = static_cast<int>(settings.stepHeight / kCellHeight);
    rcContext context(false);

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, side, side, &tile.reach.min.x, &tile.reach.max.x, settings.cellSize,
                              kCellHeight));
    ColumnFiller filler(context, *field, bounds, settings.slopeLimit);
    for (const Tile::Piece& piece : tile.pieces) filler.Fill(piece, true);
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    for (const physics::RoundedBox& obstacle : obstacles) filler.Fill({obstacle, BoundsOf(obstacle)}, false);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    const auto floors = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, headroom, climb, *field, *floors));
    Check(rcErodeWalkableArea(&context, RadiusCells(), *floors));
    Check(rcBuildRegionsMonotone(&context, *floors, BorderCells(), kSmallestIslandCells, kMergedRegionCells));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *floors, kOutlineError, 0, *outlines));
    if (outlines->nconts == 0) return {};
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *outlines, kPolygonCorners, *polygons));
    if (polygons->npolys == 0) return {};
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Check(rcBuildPolyMeshDetail(&context, *polygons, *floors, kHeightSampleCells * settings.cellSize, kHeightError,
                                *detail));
    return Pack(tile, settings, *polygons, *detail);
}

}  // namespace engine::nav
