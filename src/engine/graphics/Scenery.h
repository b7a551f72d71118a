#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Shape.h"

namespace engine {

/// Where a model stands in scenery.
struct ModelPlacement {
    Vec3 position{};
    Vec3 rotation{};  ///< Pitch, yaw and roll.
    Vec3 scale{1};
    Color tint = kWhite;
    float shadowRadius = 0;  ///< A blob shadow at `position`.
};

/// Shapes and models that never move relative to this object, merged into a few chunks that are culled and drawn
/// whole. It is only a picture: colliders are added separately. Nothing is built until it is first drawn.
///
///     scenery.Add({.position = {0, -1, 0}, .size = {400, 2, 400}, .color = grass, .pattern = Pattern::Checker});
///     scenery.AddModel("scenery/tree", {.position = {30, 0, 12}, .shadowRadius = 5});
class Scenery : public Drawable {
public:
    Scenery();
    ~Scenery() override;

    Material material;
    float drawDistance = 1500;  ///< Chunks farther from the camera are left out.

    Scenery& Add(const Shape& shape);
    /// The model in its rest pose. Throws when it cannot be loaded.
    Scenery& AddModel(const std::string& key, const ModelPlacement& placement = {});
    /// A soft dark spot on level ground.
    Scenery& AddShadow(Vec3 position, float radius);

    void Draw(DrawList& list) override;

private:
    struct Chunk;

    /// `anchor` chooses the chunk.
    void AddPart(const Part& part, Vec3 anchor);

    std::vector<Chunk> _chunks;
    std::vector<std::pair<Vec3, float>> _shadows;  ///< Positions and radii.
};

}  // namespace engine
