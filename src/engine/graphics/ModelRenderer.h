#pragma once

#include "engine/core/Bounds.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Pose.h"
#include "engine/graphics/SightFade.h"

namespace engine {

class Animator;
class Model;

/// Draws assets/models/<key>.model at its object, moved by the bones' idle motions and by an `Animator` on the same
/// object. While that animator is disabled the model follows its `Bone` objects instead, which is all that a ragdoll
/// needs: put the rigid bodies on them.
class ModelRenderer : public Drawable {
public:
    ModelRenderer() = default;
    explicit ModelRenderer(const std::string& key) { SetModel(key); }

    Material material;
    std::string finish;         ///< Empty, "gold", "diamond", "galaxy" or "rainbow".
    float shadowRadius = 0;     ///< Of the blob shadow on the ground below it; 0 for none.
    float drawDistance = 400;   ///< From the camera.
    Clock clock = Clock::Game;  ///< Of the idle motions.
    /// Held by the figure that a camera follows, it is still seen through while it stands before that figure's body, as
    /// a carried brainrot is. The figure's own parts, such as its wings, stay whole.
    bool seenThroughWhenHeld = false;

    /// An empty key shows nothing. Bone objects go on following the bones of their names. Throws for a bad model.
    void SetModel(const std::string& key);
    /// Null without a model.
    const Model* GetModel() const { return _model; }
    /// The box that its drawing keeps within, idle motions included, in the world; empty without a model.
    Bounds WorldBounds() const;

    /// The object that sits at a bone's pivot and moves with it; at rest its axes are the model's. It is made on first
    /// use, under the objects of the bone's ancestors. Throws for an unknown bone.
    Object& Bone(std::string_view name);

    /// Brings the bone objects up to date. An `Animator` does it each frame; without one, drawing does.
    void MoveBoneObjects();

    void Draw(DrawList& list) override;

private:
    struct BoneObject {
        Ref<Object> object;
        int bone = -1;  ///< -1 while the model has no bone of its name.
    };

    Object& BoneAt(int bone);
    bool FollowsBoneObjects();
    void Animate();
    void PlaceBoneObject(const BoneObject& boneObject);
    void ReadBoneObjects();
    void DrawShadow(DrawList& list) const;

    const Model* _model = nullptr;
    Ref<Animator> _animator;
    std::vector<BoneObject> _boneObjects;
    Pose _pose;
    SightFade _sightFade;
};

}  // namespace engine
