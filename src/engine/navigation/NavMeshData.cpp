/*
 * Cuts the scenery into square tiles, bakes each one, and later sets points of the coarse mesh
 * down on the real shapes. The bounds must be final before the tiles are laid out, since tile
 * positions and the column count follow from them. OnGround relies on the same grid to find a
 * point's tile, and casts only against the pieces kept there.
 */
#include "engine/navigation/NavMeshData.h"

namespace engine::nav {

NavMeshData::NavMeshData(const BakeSettings& bakeSettings, std::span<const physics::Convex> scenery)
    : settings(bakeSettings) {
    std::vector<Tile::Piece> pieces;
    for (const physics::Convex& shape : scenery) {
        pieces.push_back({shape, BoundsOf(shape)});
        bounds = bounds.Joined(pieces.back().bounds);
    }
    if (settings.bounds)
        bounds = {glm::max(bounds.min, settings.bounds->min), glm::min(bounds.max, settings.bounds->max)};
    if (bounds.IsEmpty()) return;
    // Scenery is mostly laid out on whole units; cells that share that grid lose the least room to rounding.
    bounds.min = glm::floor(bounds.min / settings.cellSize) * settings.cellSize - kUp;

    // Rounded up, so the last tile may stick out: with cells of 1 a tile is 48 wide, and a width
    // of 100 takes 3 columns.
    columns = static_cast<int>(std::ceil(bounds.Size().x / TileSize()));
    const int rows = static_cast<int>(std::ceil(bounds.Size().z / TileSize()));
    const Vec3 border = Vec3(1, 0, 1) * (BorderCells() * settings.cellSize);
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            const Vec3 corner = bounds.min + Vec3(x, 0, z) * TileSize();
            const Vec3 size(TileSize(), bounds.Size().y + 1, TileSize());
            Tile& tile = tiles.emplace_back(Tile{x, z, {corner - border, corner + size + border}});
            for (const Tile::Piece& piece : pieces) {
                // A piece that reaches into several tiles or their borders is copied into each, so
                // a tile can be baked again by itself.
                if (piece.bounds.Overlaps(tile.reach)) tile.pieces.push_back(piece);
            }
            tile.mesh = BakeTile(tile, {});
        }
    }
}

Vec3 NavMeshData::OnGround(Vec3 point) const {
    const Vec3 place = (point - bounds.min) / TileSize();
    // Matches the order of the loops above: with 3 columns, x 1 and z 2 give index 7.
    const auto index = static_cast<size_t>(static_cast<int>(place.z) * columns + static_cast<int>(place.x));
    if (index >= tiles.size()) return point;

    // Starting half an agent's height up finds ground both above and below the point: a height of
    // 5 covers 2.5 either way.
    const Ray ray{point + kUp * (settings.agentHeight / 2), -kUp};
    const float depth = settings.agentHeight;
    const Bounds reach{ray.At(depth), ray.origin};
    std::optional<float> nearest;
    for (const Tile::Piece& piece : tiles[index].pieces) {
        if (!piece.bounds.Overlaps(reach)) continue;
        if (const auto hit = Cast(ray, 0, nearest.value_or(depth), piece.shape)) nearest = hit->distance;
    }
    return nearest ? ray.At(*nearest) : point;
}

}  // namespace engine::nav
