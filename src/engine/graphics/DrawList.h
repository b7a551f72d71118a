#pragma once

#include "engine/core/Sprite.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/OcclusionMap.h"
#include "engine/graphics/Pose.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SightFade.h"

namespace engine {

class Camera;
class Model;

enum class Finish { None, Gold, Diamond, Galaxy, Rainbow };

/// From "gold" and the like; `None` for an empty name. Throws for an unknown one.
Finish FinishNamed(std::string_view name);

/// From where a picture is taken.
struct Viewpoint {
    Mat4 viewProjection{1};
    Vec3 eye{};
    Quat rotation = kNoRotation;
    Vec3 focus{};    ///< What a following camera looks at; the eye itself for one that follows nothing.
    float zoom = 1;  ///< Half picture heights that one unit covers at a distance of one.
    /// The root object of the figure that a following camera follows, when it knows it.
    const Object* followed = nullptr;

    /// Whether the picture follows something, so that what stands between the eye and the focus is seen through.
    bool Follows() const { return focus != eye; }
};

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    Finish finish = Finish::None;
    size_t firstMatrix = 0;  ///< In `DrawList::matrices`: one for each bone.
    size_t matrixCount = 1;
    float distance = 0;
    std::vector<uint32_t> parts;  ///< Which of `Mesh::parts` to draw; all when it is empty.
    float opening = 0;            ///< Of the hole that it is seen through, from 0 to 1 (see `kSightHoleRadius`).
    /// The share of each pixel's samples that it covers. What fades out of the way does so, rather than blend: that
    /// needs no sorting, and shows only its nearest surface, not its insides.
    float coverage = 1;
    bool backdrop = false;  ///< Of the scene's ground (`Scenery::backdrop`).
    bool onGround = false;  ///< Painted with the ground (`Scenery::onGround`).

    float Opacity() const { return material.tint.a * coverage; }
    /// What is see-through by its colour is blended, and fades so too; the rest covers that share of the samples.
    void Fade(float share) {
        if (material.tint.a < 1) {
            material.tint.a *= share;
        } else {
            coverage = share;
        }
    }
};

struct SpriteQuad {
    const Sprite* sprite = nullptr;
    Vec3 centre{};
    Vec3 right{};  ///< From the centre to the middle of an edge.
    Vec3 up{};
    Color color;
    bool additive = false;
    Vec2 span{0, 1};  ///< The part of the sprite's width that it shows.
};

struct BlobShadow {
    Vec3 position{};
    float radius = 1;
    float strength = 1;
    Vec3 normal{0, 1, 0};  ///< Of the ground.
};

/// Everything that one picture shows. It points into the scene, so it is good until the next frame.
class DrawList {
public:
    /// An empty picture on a see-through ground, lit from over the viewer's shoulder.
    explicit DrawList(const Viewpoint& viewpoint);
    /// What a camera sees, with the meshes nearest first.
    static DrawList Of(const Camera& camera);
    /// Only where a camera looks from and in what light, which is all that a backdrop needs: `Gather` adds what it
    /// sees.
    static DrawList Framed(const Camera& camera);
    void Gather(const Camera& camera);
    /// Only what is of the ground, ahead of `Gather`, which then leaves it out, so that it can be painted while the
    /// rest is gathered.
    void GatherGround(const Camera& camera);

    const Viewpoint view;
    OcclusionMap occlusion{view.viewProjection};
    RenderSettings settings;
    std::optional<Color> clearColor = kClear;  ///< Without one the sky is drawn.
    std::vector<MeshDraw> meshes;
    std::vector<Mat4> matrices;
    std::vector<SpriteQuad> quads;
    std::vector<BlobShadow> shadows;

    /// These may say yes to something just outside a corner of the picture.
    bool Sees(Vec3 centre, float radius) const;
    bool Sees(const Bounds& bounds) const;
    /// Whether `bounds` come within reach of the line from the eye to the focus, so that what they hold may hide the
    /// body around the focus that a following camera looks at. Never, for a camera without a focus.
    bool CrossesSight(const Bounds& bounds) const;
    /// Whether `bounds`, grown by `margin`, stand before the followed body itself, between the eye and the focus or the
    /// middle of the body under it, so that they hide it even though they stand right beside it. Never, for a camera
    /// without a focus.
    bool HidesFollowedBody(const Bounds& bounds, float margin = 0.3f) const;
    float DistanceTo(Vec3 point) const { return Distance(view.eye, point); }
    /// Where the sky has to be painted from, from -1 at the bottom of the picture to 1 at its top, when the scene's
    /// ground (`RenderSettings::ground`) fills all of the picture below that; none when it does not fill the bottom
    /// corners, as from below the ground or beyond its edge. Below it, the ground is painted in place of the sky.
    std::optional<float> SkyFloor() const;
    /// What stands beside a following camera and reaches the height of its eye is seen through by how near it comes,
    /// so that a pillar, a tree or a figure that the camera passes does not fill the picture: this is the opacity for
    /// `bounds`, 1 where they stand clear of the eye or hold the focus. Whether they reach the eye's height is asked of
    /// what they belong to, `whole`, so that a pillar of stacked parts fades from its foot to its top.
    float BesideEyeOpacity(const Bounds& bounds, const Bounds& whole) const;

    void AddModel(const Model& model, const Pose& pose, const Mat4& world, Detail detail, const Material& material = {},
                  Finish finish = Finish::None);
    /// Left out when it is out of view or too far to matter.
    void AddShadow(BlobShadow shadow);

private:
    bool _groundGathered = false;

    std::array<Vec4, 6> _planes;  ///< Facing inward.
};

}  // namespace engine
