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

/// The groups of a mesh's triangles, each of which is drawn in its own way.
enum class Surface {
    Plain,  ///< Coloured at its vertices alone.
    Wide,   ///< Patterned, or so large that fog must be measured at each pixel.
    SeeThrough,
};

/// Triangles that are clockwise when seen from the front. It does not change once it has been drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::array<std::vector<uint32_t>, 3> indices;  ///< By `Surface`.
    Bounds bounds;

    std::vector<uint32_t>& Indices(Surface surface) { return indices[static_cast<size_t>(surface)]; }
    const std::vector<uint32_t>& Indices(Surface surface) const { return indices[static_cast<size_t>(surface)]; }
    size_t TriangleCount() const { return (indices[0].size() + indices[1].size() + indices[2].size()) / 3; }
};

/// `Full` is as written. Close up, round shapes get more sides; farther things lose their bevels, some sides and their
/// smallest parts. Only scenery is seen from far enough for `Remote`.
enum class Detail { Close, Full, Coarse, Distant, Remote };

/// The box around a part, cheaper than its mesh and a little loose where it is turned.
Bounds BoundsOf(const Part& part);

/// Parts, and the meshes made of them when they are first needed.
class PartMeshes {
public:
    /// Scenery is shaded darker toward the foot of each shape, and may have `Surface::Wide`.
    enum class Use { Model, Scenery };

    explicit PartMeshes(Use use) : _use(use) {}

    void Add(const Part& part);
    const std::vector<Part>& Parts() const { return _parts; }
    const Bounds& LooseBounds() const { return _bounds; }
    const std::shared_ptr<const Mesh>& Get(Detail detail) const;

private:
    float SmallestPart(Detail detail) const;

    Use _use;
    std::vector<Part> _parts;
    Bounds _bounds;
    mutable std::array<std::shared_ptr<const Mesh>, 5> _meshes;
};

}  // namespace engine
