#include "engine/graphics/OcclusionMap.h"

#include <array>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr int kColumns = 256, kRows = 144;
/// Depth of the nearest thing that counts. Anything nearer may be cut open by the camera.
constexpr float kNearestDepth = 1;

/// A box in the space of cells.
struct CellBox {
    Vec3 centre;
    glm::mat3 axes;
};

/// The cells that a box may touch, both ends included.
struct Footprint {
    glm::ivec2 first{0}, last{kColumns - 1, kRows - 1};
    float nearestDepth = 0;
};

Footprint FootprintOf(const CellBox& box) {
    const auto& [centre, axes] = box;
    Footprint footprint{.nearestDepth = centre.z - std::abs(axes[0].z) - std::abs(axes[1].z) - std::abs(axes[2].z)};
    if (footprint.nearestDepth < kNearestDepth) return footprint;
    Vec2 low(kColumns, kRows), high(-1);
    for (const Vec3 face : {centre - axes[0], centre + axes[0]}) {
        for (const Vec3 edge : {face - axes[1], face + axes[1]}) {
            for (const Vec3 corner : {edge - axes[2], edge + axes[2]}) {
                const Vec2 cell = Vec2(corner) / corner.z;
                low = glm::min(low, cell);
                high = glm::max(high, cell);
            }
        }
    }
    footprint.first = glm::max(low, 0.f);
    footprint.last = glm::min(high, Vec2(footprint.last));
    return footprint;
}

/// A quantity that is linear across the picture.
struct Slope {
    float perColumn = 0, perRow = 0, atOrigin = 0;

    Slope operator-(const Slope& other) const {
        return {perColumn - other.perColumn, perRow - other.perRow, atOrigin - other.atOrigin};
    }
    /// Gives, at a cell's number, the least value within that cell.
    Slope Least() const { return {perColumn, perRow, atOrigin + std::min(perColumn, 0.f) + std::min(perRow, 0.f)}; }
    float AtStartOf(int row) const { return atOrigin + perRow * row; }
};

/// A few slopes, without the heap.
template <size_t kMost>
struct Slopes {
    void Add(const Slope& slope) { items[count++] = slope; }
    const Slope* begin() const { return items.data(); }
    const Slope* end() const { return begin() + count; }

    std::array<Slope, kMost> items;
    size_t count = 0;
};

}  // namespace

OcclusionMap::OcclusionMap(const Mat4& viewProjection) {
    for (int i = 0; i < 4; ++i) {
        const Vec4 clip = viewProjection[i];
        _toCells[i] = {(clip.x + clip.w) * kColumns / 2, (clip.y + clip.w) * kRows / 2, clip.w};
    }
}

// A line of sight is in the box once it has passed the planes of all front faces, and until it passes that of any back
// face. The nearness at which it meets a plane is linear across the picture, so on each row those conditions give a
// span.
void OcclusionMap::AddBox(const Mat4& box) {
    const glm::mat4x3 placed = _toCells * box;
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placed)));
    Slopes<3> fronts;
    Slopes<7> backs;
    backs.Add({});  // Infinitely far.
    for (int face = 0; face < 6; ++face) {
        const Vec3 normal = normals[face / 2] * (face % 2 ? 1.f : -1.f);
        const float offset = 1 + glm::dot(normal, placed[3]);
        if (!std::isnormal(offset)) return;
        const Slope nearness{normal.x / offset, normal.y / offset, normal.z / offset};
        offset < 0 ? fronts.Add(nearness) : backs.Add(nearness);
    }
    if (fronts.count == 0) return;

    Slopes<21> margins;
    for (const Slope& front : fronts) {
        for (const Slope& back : backs) margins.Add((front - back).Least());
    }
    std::array<Slope, 3> faces;
    for (size_t i = 0; i < faces.size(); ++i) faces[i] = fronts.items[i % fronts.count].Least();

    _nearness.resize(kColumns * kRows);
    const Footprint footprint = FootprintOf({placed[3], glm::mat3(placed)});
    for (int row = footprint.first.y; row <= footprint.last.y; ++row) {
        float from = footprint.first.x, to = footprint.last.x;
        for (const Slope& margin : margins) {
            const float start = margin.AtStartOf(row);
            if (margin.perColumn > 0) {
                from = std::max(from, -start / margin.perColumn);
            } else if (margin.perColumn < 0) {
                to = std::min(to, -start / margin.perColumn);
            } else if (start < 0) {
                to = -1;
            }
        }
        if (from > to) continue;
        const Vec3 step(faces[0].perColumn, faces[1].perColumn, faces[2].perColumn);
        const Vec3 start(faces[0].AtStartOf(row), faces[1].AtStartOf(row), faces[2].AtStartOf(row));
        float* cells = &_nearness[row * kColumns];
        for (int column = static_cast<int>(std::ceil(from)); column <= static_cast<int>(to); ++column) {
            const Vec3 met = start + step * static_cast<float>(column);
            const float nearness = std::min(std::min(met.x, met.y), met.z);
            if (nearness < 1 / kNearestDepth) cells[column] = std::max(cells[column], nearness);
        }
    }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
    if (_nearness.empty()) return false;
    const Vec3 half = (bounds.max - bounds.min) / 2.f;
    const auto [first, last, nearestDepth] = FootprintOf(
        {_toCells * Vec4(bounds.Centre(), 1), {_toCells[0] * half.x, _toCells[1] * half.y, _toCells[2] * half.z}});
    if (nearestDepth < kNearestDepth) return false;
    // The margin keeps a wall from hiding itself.
    const float nearness = 1.001f / nearestDepth;
    for (int row = last.y; row >= first.y; --row) {
        for (int column = first.x; column <= last.x; ++column) {
            if (_nearness[row * kColumns + column] <= nearness) return false;
        }
    }
    return true;
}

}  // namespace engine
