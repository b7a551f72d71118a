/*
 * Finds the space that big opaque parts surely fill, and cuts the floor under it out of the
 * floor's mesh. `CoverOf` gives such a box for one part, rather too small than too large.
 * `LeaveOutCoveredFloor` picks the holes worth making, removes the level triangles and lays
 * rectangles around the holes. Surface, floor and covers have to share one space, since their
 * coordinates are compared directly.
 */
#include "engine/graphics/CoveredFloors.h"

namespace engine {
namespace {

constexpr float kSmallestHole = 150;  ///< In square units. A smaller one saves less than its edges cost.
constexpr size_t kMostHoles = 24;
constexpr float kRimUnderCover = 0.25f;
/// There is no room to stand inside a cover whose top is lower than this over a floor.
constexpr float kTallestCover = 5;
constexpr float kTouching = 0.01f;
/// The pieces of a floor overlap, since edges that only meet can show cracks.
constexpr float kPieceOverlap = 0.03f;

// Negative sides count as zero: `Common` gives an inside-out rect for two that miss each other,
// and two negative sides would multiply to a positive area.
float AreaOf(const Rect& rect) {
    const Vec2 size = glm::max(rect.Size(), 0.f);
    return size.x * size.y;
}
Rect PlanOf(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}
Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// The components of a unit vector add up to 1 only along an axis; one degree off, they already
// make about 1.017.
bool IsAlongAnAxis(Vec3 direction) {
    const Vec3 share = glm::abs(Normalized(direction));
    return share.x + share.y + share.z < 1.0001f;
}

bool IsUpright(const Mat4& matrix) {
    return IsAlongAnAxis(matrix[1]) && Normalized(matrix[1]).y > 0.5f;
}

bool IsSquareBox(const Part& part) {
    const Mat4 matrix = MatrixOf(part);
    return part.shape.form == Form::Box && part.shape.taper == 1 && IsUpright(matrix) && IsAlongAnAxis(matrix[0]);
}

std::vector<Rect> HolesIn(const Part& floor, std::span<const Bounds> covers) {
    const Bounds bounds = BoundsOf(floor);
    if (AreaOf(PlanOf(bounds)) < kSmallestHole || floor.shape.flat || !IsSquareBox(floor)) return {};
    std::vector<Rect> holes;
    for (const Bounds& cover : covers) {
        const float rise = cover.max.y - bounds.max.y;
        // With the floor's top at 0, a cover from -0.5 to 0.2 counts, but one from 0.2 to 0.4
        // hangs above the floor and leaves it in sight.
        if (cover.min.y > bounds.max.y + kTouching || rise < kTouching || rise > kTallestCover) continue;
        const Rect hole = Common(PlanOf(bounds), PlanOf(cover.Grown(-kRimUnderCover)));
        if (AreaOf(hole) >= kSmallestHole) holes.push_back(hole);
    }
    // Largest first, so that the limit drops those that save least.
    std::ranges::stable_sort(holes, std::greater(), AreaOf);
    holes.resize(std::min(holes.size(), kMostHoles));
    return holes;
}

}  // namespace

std::optional<Bounds> CoverOf(const Part& part) {
    // The square's corners reach 0.6 * 1.41 = 0.85 of the radius, within the 0.87 at which a
    // hexagon's sides come nearest, however it is turned.
    constexpr float kSquareInCircle = 0.6f;  // With room for a circle of few sides.
    constexpr int kFewestSides = 6;
    const Shape& shape = part.shape;
    if (shape.color.a < 1 || AreaOf(PlanOf(BoundsOf(part))) < kSmallestHole) return {};
    const Mat4 matrix = MatrixOf(part);
    const Vec3 half = glm::abs(shape.size) / 2.f;
    if (IsSquareBox(part)) {
        const Vec3 flat = half - Vec3(1, 0, 1) * BevelOf(shape);
        return Bounds{-flat, flat}.Transformed(matrix);
    }
    if (shape.form != Form::Cylinder || !IsUpright(matrix) || (shape.sides > 0 && shape.sides < kFewestSides))
        return {};
    const float radius = std::min(half.x * Length(matrix[0]), half.z * Length(matrix[2])) * std::min(shape.taper, 1.f);
    const Vec3 reach{radius * kSquareInCircle, half.y * Length(matrix[1]), radius * kSquareInCircle};
    return Bounds{Vec3(matrix[3]) - reach, Vec3(matrix[3]) + reach};
}

void LeaveOutCoveredFloor(Tessellation& surface, const Part& floor, std::span<const Bounds> covers) {
    const std::vector<Rect> holes = HolesIn(floor, covers);
    if (holes.empty()) return;
    Bounds top;
    std::erase_if(surface.triangles, [&](const auto& triangle) {
        if (!std::ranges::all_of(triangle, [&](uint32_t i) { return surface.points[i].normal.y > 0.99f; }))
            return false;
        for (const uint32_t corner : triangle) top.Add(surface.points[corner].position);
        return true;
    });
    std::vector<Rect> pieces{PlanOf(top)};
    for (const Rect& hole : holes) pieces = Without(pieces, hole);
    for (const Rect& piece : pieces) {
        // The overlap reaches into the holes, where the rim left under the cover hides it, but is
        // clipped at the outer edge of the top.
        const auto [low, high] = Common(PlanOf(top), {piece.min - kPieceOverlap, piece.max + kPieceOverlap});
        const auto first = static_cast<uint32_t>(surface.points.size());
        for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
            surface.points.push_back({{corner.x, top.max.y, corner.y}, kUp});
        }
        surface.triangles.push_back({first, first + 1, first + 2});
        surface.triangles.push_back({first, first + 2, first + 3});
    }
}

}  // namespace engine
