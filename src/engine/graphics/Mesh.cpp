/*
 * Turns parts into indexed triangles, one mesh for each level of detail, made when first asked for
 * and then kept. `PartMeshes::Get` passes over parts too small for the level and hands the others
 * to `Append`, which tessellates them, leaves out faces that are not wanted, and files the
 * triangles under the surface that must draw them. Adding a part drops all meshes made so far,
 * while covers only affect meshes made after they are set.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/graphics/CoveredFloors.h"

namespace engine {
namespace {

constexpr float kWideShape = 30;     ///< Scenery larger than this has its fog measured at each pixel.
constexpr float kLandmark = 18;      ///< Round scenery larger than this keeps all its sides.
constexpr float kFootShade = 0.86f;  ///< Of the sides of scenery, at their foot.
constexpr float kPatternShade = 0.87f;

/// Projects along the axis that the surface faces most.
Vec2 PatternPoint(const Shape& shape, const Tessellation::Point& point) {
    // A wall that faces z is measured by x and y, one that faces x by z and y, and a floor by x
    // and z. On a tie the level projection wins.
    const Vec3 facing = glm::abs(point.normal), cell = point.position / shape.patternSize;
    const bool level = facing.y >= std::max(facing.x, facing.z);
    const Vec2 onSurface = level ? Vec2(cell.x, cell.z) : Vec2(facing.x > facing.z ? cell.z : cell.x, cell.y);
    // Stripes are one row of a checkerboard.
    if (shape.pattern == Pattern::StripesX) return {onSurface.x, 0.5f};
    if (shape.pattern == Pattern::StripesZ) return {onSurface.y, 0.5f};
    // Keeps cell borders off the faces of walls that are built on the same grid.
    return onSurface + 1e-3f;
}

Surface SurfaceOf(const Shape& shape, bool wide) {
    // Comes before the pattern, so a see-through shape lands here even if it is patterned. Size
    // decides only between the two groups without a pattern, as the patterned ones measure fog at
    // each pixel anyway.
    if (shape.color.a < 1) return Surface::SeeThrough;
    switch (shape.pattern) {
        case Pattern::None: break;
        case Pattern::Checker:
        case Pattern::StripesX:
        case Pattern::StripesZ: return Surface::Checkered;
        case Pattern::Tiles:
        case Pattern::Bricks:
        case Pattern::Planks: return Surface::Jointed;
        case Pattern::Studs: return Surface::Studded;
    }
    return wide ? Surface::Wide : Surface::Plain;
}

// Drops each triangle with a corner whose normal leans more than about 8 degrees from straight up,
// then numbers the points that remain anew, so that none is kept without a triangle.
void KeepUpwardFaces(Tessellation& surface) {
    constexpr float kLevel = 0.99f;
    constexpr uint32_t kLeftOut = ~0u;
    Tessellation kept;
    std::vector<uint32_t> renumbered(surface.points.size(), kLeftOut);
    for (const auto& triangle : surface.triangles) {
        if (std::ranges::any_of(triangle, [&](uint32_t corner) { return surface.points[corner].normal.y < kLevel; }))
            continue;
        auto& copy = kept.triangles.emplace_back();
        for (size_t i = 0; i < triangle.size(); ++i) {
            uint32_t& number = renumbered[triangle[i]];
            // A point is copied when a kept triangle first uses it; later triangles share that
            // copy through its new number.
            if (number == kLeftOut) {
                number = static_cast<uint32_t>(kept.points.size());
                kept.points.push_back(surface.points[triangle[i]]);
            }
            copy[i] = number;
        }
    }
    surface = std::move(kept);
}

void Append(Mesh& mesh, const Part& part, Detail detail, PartMeshes::Use use, const std::vector<Bounds>* covers) {
    const Shape& shape = part.shape;
    const Bounds bounds = BoundsOf(part);
    const bool scenery = use != PartMeshes::Use::Model;
    const Color second = shape.patternColor.value_or(shape.color.Shaded(kPatternShade));
    // The sides of a hill are seen from any distance.
    const bool landmark = scenery && shape.form != Form::Box && LongestSide(bounds) > kLandmark;
    Tessellation surface = Tessellate(part, landmark ? Detail::Full : detail);
    if (covers) LeaveOutCoveredFloor(surface, part, *covers);
    if (use == PartMeshes::Use::Ground) KeepUpwardFaces(surface);

    const Surface group = SurfaceOf(shape, scenery && LongestSide(bounds) > kWideShape);
    auto& indices = mesh.Indices(group);
    // Recorded before the indices are added, so that the list's present size is where this part
    // begins.
    mesh.parts.push_back(
        {group, static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(3 * surface.triangles.size())});
    for (const auto& triangle : surface.triangles) {
        // Tessellation counts its points from 0, so they are shifted by the vertices of earlier
        // parts. This must happen before the loop below adds this part's own vertices.
        for (const uint32_t corner : triangle) indices.push_back(static_cast<uint32_t>(mesh.vertices.size()) + corner);
    }
    for (const auto& point : surface.points) {
        // From 0 at the foot to 1 at the top; the lower limit keeps a part without height from
        // dividing by zero.
        const float height = (point.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-3f);
        // A side has 0.86 of its colour at the foot and 0.93 halfway up. An upward normal makes up
        // for lack of height, so a level face at the very foot still has its full colour.
        const float shade = scenery && !shape.glow ? Lerp(kFootShade, 1.f, height + std::max(point.normal.y, 0.f)) : 1;
        const glm::vec<3, int8_t> normal = glm::round(point.normal * 127.f);
        mesh.bounds.Add(point.position);
        mesh.vertices.push_back({.position = point.position,
                                 .normal = {normal.x, normal.y, normal.z},
                                 .color = ToBytes(shape.color.Shaded(shade)),
                                 .bone = static_cast<uint8_t>(part.bone),
                                 .glow = shape.glow,
                                 .keep = shape.keep,
                                 .pattern = static_cast<uint8_t>(shape.pattern),
                                 .patternPoint = PatternPoint(shape, point),
                                 .patternColor = ToBytes(second.Shaded(shade))});
    }
}

}  // namespace

Bytes4 ToBytes(Color color) {
    // Adding a half rounds to the nearest byte, as the cast alone would cut off: 0.5 becomes 128.
    // Clamping first keeps the result within 0 to 255.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

size_t Mesh::TriangleCount() const {
    size_t corners = 0;
    for (const auto& group : indices) corners += group.size();
    return corners / 3;
}

float LongestSide(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

Bounds OwnBoundsOf(const Part& part) {
    // A taper above 1 makes one end wider than the size says: a size of 2, 4, 2 with taper 1.5
    // reaches 1.5 sideways and 2 up. A smaller taper never shrinks the box.
    const float flare = std::max(part.shape.taper, 1.f);
    const Vec3 half = glm::abs(part.shape.size) * Vec3(flare, 1, flare) / 2.f;
    return {-half, half};
}

Bounds BoundsOf(const Part& part) {
    return OwnBoundsOf(part).Transformed(MatrixOf(part));
}

void PartMeshes::Add(const Part& part) {
    _parts.push_back(part);
    const Bounds bounds = BoundsOf(part);
    _bounds.Add(bounds.min);
    _bounds.Add(bounds.max);
    _largestPart = std::max(_largestPart, LongestSide(bounds));
    // The kept meshes lack the new part, and the larger bounds may change which parts are worth
    // keeping.
    _meshes = {};
}

// A model made of many small parts keeps the largest of them however far it is.
float PartMeshes::SmallestPart(Detail detail) const {
    // By `Detail`; the zeros let `Close` and `Full` keep every part. For a model 10 long whose
    // largest part is 2, a `Speck` asks for min(3, 1.2), so parts from 1.2 up stay, and the
    // largest is always among them.
    constexpr float kShareOfModel[] = {0, 0, 0.045f, 0.16f, 0.3f};
    constexpr float kShareOfLargestPart = 0.6f;
    if (_use != Use::Model) return 0;
    return std::min(kShareOfModel[static_cast<size_t>(detail)] * LongestSide(_bounds),
                    kShareOfLargestPart * _largestPart);
}

const std::shared_ptr<const Mesh>& PartMeshes::Get(Detail detail) const {
    auto& kept = _meshes[static_cast<size_t>(detail)];
    if (!kept) {
        auto mesh = std::make_shared<Mesh>();
        for (const Part& part : _parts) {
            // Discs cost next to nothing, and a face needs its pupils.
            const float worth = part.shape.form == Form::Disc ? 2.5f : 1;
            if (LongestSide(BoundsOf(part)) * worth >= SmallestPart(detail))
                Append(*mesh, part, detail, _use, _covers.get());
        }
        mesh->vertices.shrink_to_fit();
        kept = std::move(mesh);
    }
    return kept;
}

}  // namespace engine
