#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"

namespace engine::nav {

/// A square of the map. It keeps the scenery it was baked from, to be baked again around obstacles.
struct Tile {
    struct Piece {
        physics::Convex shape;
        Bounds bounds;
    };

    int x = 0;
    int z = 0;
    Bounds reach;  ///< The square, and a border wide enough for walls just outside it to count.
    std::vector<Piece> pieces;
    std::vector<unsigned char> mesh;  ///< Detour's tile; empty where there is nothing to walk on.
};

struct NavMeshData {
    static constexpr int kTileCells = 48;

    /// Sorts the scenery into tiles and bakes them.
    NavMeshData(const BakeSettings& bakeSettings, std::span<const physics::Convex> scenery);

    float TileSize() const { return kTileCells * settings.cellSize; }
    int BorderCells() const { return RadiusCells() + 2; }
    int RadiusCells() const { return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)); }

    /// The tile's mesh with these obstacles carved out of it.
    std::vector<unsigned char> BakeTile(const Tile& tile, std::span<const physics::RoundedBox> obstacles) const;
    /// A point of the mesh, which is coarse, set down on the scenery itself.
    Vec3 OnGround(Vec3 point) const;

    BakeSettings settings;
    Bounds bounds;
    int columns = 0;
    std::vector<Tile> tiles;  ///< Row by row.
};

}  // namespace engine::nav
