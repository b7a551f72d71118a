#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Bounds.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Shape.h"
#include "engine/graphics/SightFade.h"

namespace engine {

/// Where a model stands in scenery.
struct ModelPlacement {
    Vec3 position{};
    Vec3 rotation{};  ///< Pitch, yaw and roll.
    Vec3 scale{1};
    Color tint = kWhite;
    float shadowRadius = 0;  ///< A blob shadow at `position`.
    /// Seen through on its own while the line of sight of a following camera passes through it, as a tree or a lamp
    /// that the camera passes is; drawn with the rest while it is not in the way.
    bool seenThrough = false;
};

/// Shapes and models that never move relative to this object, merged into a few chunks, of which only the parts in
/// sight are drawn. Its opaque boxes hide what is behind them. It is only a picture: colliders are added separately.
/// Nothing is built until it is first drawn.
///
///     scenery.Add({.position = {0, -1, 0}, .size = {400, 2, 400}, .color = grass, .pattern = Pattern::Checker});
///     scenery.AddModel("scenery/tree", {.position = {30, 0, 12}, .shadowRadius = 5});
class Scenery : public Drawable {
public:
    Scenery();
    ~Scenery() override;

    Material material;
    float drawDistance = 1500;  ///< Chunks farther from the camera are left out.
    float chunkWidth = 96;      ///< Set before anything is added. Wider chunks take fewer draw calls.
    /// Seen through a hole around what a following camera follows, and hiding nothing, while it stands between the
    /// two: for a building, or a low wall that the camera passes through. Keep such scenery small, and apart from the
    /// rest.
    bool seenThroughInSight = false;
    /// With `seenThroughInSight`: in the way only while the line of sight passes through one of its parts, and not
    /// while it merely passes near them. For a building, beside which the camera often stands.
    bool inSightByParts = false;
    /// The scene's ground, `RenderSettings::ground`, on which all else stands: only the faces of its shapes that look
    /// straight up are drawn, and all of those in view, whatever stands before them, so that they can be painted first
    /// in place of the sky. Nothing is left out of them for covers. Set before anything is added, and keep it apart:
    /// such a scenery neither absorbs another nor is absorbed.
    bool backdrop = false;
    /// Boxes that rise from the scene's ground, which is laid round them and not under them, such as the ground floor
    /// of a building: wherever the ground is painted in place of the sky, they are painted right after it, over
    /// whatever lies there, farthest first. So they are always drawn when in view, whole, and they must stand apart
    /// from one another.
    bool onGround = false;

    bool OfGround() const override { return backdrop || onGround; }

    Scenery& Add(const Shape& shape);
    /// A shape that is seen through on its own while the line of sight of a following camera passes through it, as a
    /// low wall that the camera passes through is. While it is not in the way it is drawn with the rest.
    Scenery& AddSeenThrough(const Shape& shape);
    /// Shapes that are seen through together, as one thing, while the line of sight passes through any of them: a
    /// wrapped present, whose ribbons would hang in the hole of its box.
    Scenery& AddSeenThrough(std::span<const Shape> shapes);
    /// The model in its rest pose. Throws when it cannot be loaded.
    Scenery& AddModel(const std::string& key, const ModelPlacement& placement = {});
    /// Takes over all that another scenery draws, where it stands now, and leaves that one empty. What of it is seen
    /// through in sight goes on being seen through on its own, so that many small pieces of that kind take a draw
    /// call together while none of them is in the way.
    void Absorb(Scenery& other);
    /// A soft dark spot on level ground.
    Scenery& AddShadow(Vec3 position, float radius);
    /// Says that something else, opaque and always there, fills this space; floors need not be drawn under it.
    void AddCover(const Bounds& cover);

    void Occlude(DrawList& list) override;
    void Draw(DrawList& list) override;

private:
    struct Chunk;
    /// Parts that are seen through together. The first is the scenery's own, seen through if it is
    /// `seenThroughInSight`; each of the others, always seen through, came with a scenery that it absorbed or is a
    /// shape from `AddSeenThrough`.
    struct Group {
        Bounds bounds;         ///< In the scenery's space.
        bool byParts = false;  ///< As `inSightByParts`.
        SightFade fade;
    };

    /// A group of its own, in the way only while the line of sight passes through one of its parts.
    uint32_t AddSeenThroughGroup();
    /// `anchor` chooses the chunk; `whole` is what the part belongs to, itself if none is given.
    void AddPart(const Part& part, Vec3 anchor, uint32_t group, std::optional<Bounds> whole = {});
    bool IsInView(const DrawList& list, const Bounds& bounds) const;
    bool IsInSight(const DrawList& list, const Mat4& world, uint32_t group) const;
    /// For each group: 0, but while a hole opens in it for being in sight.
    std::vector<float> SightOpenings(const DrawList& list, const Mat4& world);
    void DrawChunk(DrawList& list, const Chunk& chunk, const Mat4& world, std::span<const float> openings) const;

    std::vector<Chunk> _chunks;
    std::vector<Group> _groups{1};
    size_t _partCount = 0;
    std::shared_ptr<std::vector<Bounds>> _covers = std::make_shared<std::vector<Bounds>>();
    std::vector<std::pair<Vec3, float>> _shadows;  ///< Positions and radii.
};

}  // namespace engine
