#include "engine/graphics/Scenery.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

constexpr float kChunkWidth = 96;
constexpr float kCoarseFrom = 70;  ///< Distances from the camera to a chunk's edge.
constexpr float kDistantFrom = 200;
constexpr float kRemoteFrom = 340;

}  // namespace

struct Scenery::Chunk {
    Vec2 cell{};
    bool sprawling = false;  ///< Holds the shapes that are wider than a chunk, which would spoil the others' bounds.
    PartMeshes meshes{PartMeshes::Use::Scenery};
};

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::AddPart(const Part& part, Vec3 anchor) {
    const bool sprawling = Length(Flat(BoundsOf(part).Size())) > kChunkWidth;
    const Vec2 cell = sprawling ? Vec2(0) : glm::round(Vec2(anchor.x, anchor.z) / kChunkWidth);
    const auto found = std::ranges::find_if(
        _chunks, [&](const Chunk& chunk) { return chunk.cell == cell && chunk.sprawling == sprawling; });
    (found != _chunks.end() ? *found : _chunks.emplace_back(Chunk{cell, sprawling})).meshes.Add(part);
}

Scenery& Scenery::Add(const Shape& shape) {
    AddPart({shape}, shape.position);
    return *this;
}

Scenery& Scenery::AddModel(const std::string& key, const ModelPlacement& placement) {
    const Mat4 matrix = Compose(placement.position, Euler(placement.rotation), placement.scale);
    for (const Part& part : Model::Load(key).meshes.Parts()) {
        Part placed{part.shape, matrix * part.placement};
        placed.shape.color = part.shape.color * placement.tint;
        AddPart(placed, placement.position);
    }
    return placement.shadowRadius > 0 ? AddShadow(placement.position, placement.shadowRadius) : *this;
}

Scenery& Scenery::AddShadow(Vec3 position, float radius) {
    _shadows.emplace_back(position, radius);
    return *this;
}

void Scenery::Draw(DrawList& list) {
    const Mat4 world = GetObject().WorldMatrix();
    for (const Chunk& chunk : _chunks) {
        const Bounds bounds = chunk.meshes.LooseBounds().Transformed(world);
        const float distance = bounds.DistanceTo(list.view.eye);
        if (distance > drawDistance || !list.Sees(bounds)) continue;
        const Detail detail = distance < kCoarseFrom    ? Detail::Full
                              : distance < kDistantFrom ? Detail::Coarse
                              : distance < kRemoteFrom  ? Detail::Distant
                                                        : Detail::Remote;
        // The widest floors come last, since smaller ones lie on them.
        list.meshes.push_back({.mesh = chunk.meshes.Get(detail),
                               .material = material,
                               .firstMatrix = list.matrices.size(),
                               .distance = chunk.sprawling ? drawDistance : distance});
        list.matrices.push_back(world);
    }
    for (const auto& [position, radius] : _shadows) {
        list.AddShadow({world * Vec4(position, 1), radius * Length(world[0])});
    }
}

}  // namespace engine
