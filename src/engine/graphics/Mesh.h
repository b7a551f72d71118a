#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/graphics/Shape.h"

namespace engine {

using Bytes4 = std::array<uint8_t, 4>;
Bytes4 ToBytes(Color color);

struct Vertex {
    Vec3 position{};
    std::array<int8_t, 4> normal{};
    Bytes4 color{};
    uint8_t bone = 0;
    uint8_t glow = 0;
    uint8_t keep = 0;
    uint8_t pattern = 0;
    Vec2 patternPoint{};  ///< In cells.
    Bytes4 patternColor{};
};

/// The groups of a mesh's triangles. Each is drawn by a program that does no more at a pixel than the group needs.
enum class Surface {
    Wide,  ///< So large that haze and fog must be measured at each pixel, as they are for the three patterned ones.
    Checkered,  ///< Or striped.
    Jointed,    ///< Tiles, bricks and planks.
    Studded,
    Plain,  ///< Coloured at its vertices alone.
    SeeThrough,
};
inline constexpr size_t kSurfaceCount = 6;
inline constexpr std::array kWideSurfaces{Surface::Wide, Surface::Checkered, Surface::Jointed, Surface::Studded};

/// Triangles that are clockwise when seen from the front. It does not change once it has been drawn.
struct Mesh {
    /// Where the triangles of one part lie among the indices of its surface.
    struct Range {
        Surface surface = Surface::Plain;
        uint32_t first = 0, count = 0;
    };

    std::vector<Vertex> vertices;
    std::array<std::vector<uint32_t>, kSurfaceCount> indices;  ///< By `Surface`.
    std::vector<Range> parts;
    Bounds bounds;

    std::vector<uint32_t>& Indices(Surface surface) { return indices[static_cast<size_t>(surface)]; }
    const std::vector<uint32_t>& Indices(Surface surface) const { return indices[static_cast<size_t>(surface)]; }
    size_t TriangleCount() const;
};

/// `Full` is as written. Close up, round shapes get more sides; farther things lose their bevels and some sides,
/// and models their smallest parts. A `Speck` is a model of some twenty pixels.
enum class Detail { Close, Full, Coarse, Distant, Speck };

/// The box around a part in its own terms, where `MatrixOf` places it.
Bounds OwnBoundsOf(const Part& part);
/// The box around a part, cheaper than its mesh and a little loose where it is turned.
Bounds BoundsOf(const Part& part);
float LongestSide(const Bounds& bounds);

/// Parts, and the meshes made of them when they are first needed.
class PartMeshes {
public:
    /// Scenery is shaded darker toward the foot of each shape, may have `Surface::Wide`, and keeps all its parts.
    /// Ground is scenery of which only the faces that look straight up are kept.
    enum class Use { Model, Scenery, Ground };

    explicit PartMeshes(Use use) : _use(use) {}

    void Add(const Part& part);
    /// The spaces that something solid fills; floors are not drawn where those rest on them.
    void SetCovers(std::shared_ptr<const std::vector<Bounds>> covers) { _covers = std::move(covers); }
    const std::vector<Part>& Parts() const { return _parts; }
    const Bounds& LooseBounds() const { return _bounds; }
    const std::shared_ptr<const Mesh>& Get(Detail detail) const;

private:
    float SmallestPart(Detail detail) const;

    Use _use;
    std::vector<Part> _parts;
    std::shared_ptr<const std::vector<Bounds>> _covers;
    Bounds _bounds;
    float _largestPart = 0;  ///< The longest side of any part's box.
    mutable std::array<std::shared_ptr<const Mesh>, 5> _meshes;
};

}  // namespace engine
