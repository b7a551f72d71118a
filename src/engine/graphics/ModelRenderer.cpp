#include "engine/graphics/ModelRenderer.h"

#include "engine/core/AssetText.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kReachOfPoses = 1.4f;  ///< How far a pose may leave the rest pose's bounding sphere.
constexpr float kUnseenBelow = 0.006f;
constexpr float kStrayOfPoses = 0.2f;  ///< How far, in radii, a pose may stick out of the rest pose's box.

/// `apparent` is a model's radius in half picture heights.
Detail DetailFor(float apparent) {
    if (apparent > 0.3f) return Detail::Close;
    if (apparent > 0.2f) return Detail::Full;
    if (apparent > 0.09f) return Detail::Coarse;
    return apparent > 0.05f ? Detail::Distant : Detail::Speck;
}

/// A camera with a focus is pushed up to it by walls, and whoever stands there would fill the picture. A larger figure
/// is seen through a hole instead, as scenery is, since faded it would wash out much of the picture.
constexpr float kLargestFaded = 7;

float OpacityNear(Vec3 eye, const Bounds& bounds) {
    constexpr float kGoneWithin = 1.2f, kWholeFrom = 2.8f;
    return Clamp01((bounds.DistanceTo(eye) - kGoneWithin) / (kWholeFrom - kGoneWithin));
}

/// Nearer the focus than this, a figure is judged by the followed body that it may hide, rather than by the line of
/// sight: one beside the body is clear of it in the picture, though near that line.
constexpr float kNearBody = 6;
/// Half the width of a body, and some.
constexpr float kBesideBody = 1.2f;

/// A figure that stands between a following camera and what it follows would hide it, so it is seen through: farther
/// off, one that comes within reach of the line of sight, since what is followed is a body around the focus, and may
/// lie down; near that body, one that stands before it. The followed figure stays solid, and what it holds unless it is
/// held apart; when the camera does not know which that is, so does everything right at the focus.
bool StandsBetween(const DrawList& list, const Bounds& bounds, const Object& object, bool heldApart) {
    if (list.view.followed == &object.Root()) return heldApart && list.HidesFollowedBody(bounds);
    const float fromFocus = bounds.DistanceTo(list.view.focus);
    if (fromFocus >= kNearBody || (fromFocus >= kClearOfFocus && !list.view.followed)) return list.CrossesSight(bounds);
    if (fromFocus >= kClearOfFocus) return list.HidesFollowedBody(bounds, kBesideBody);
    return list.view.followed && list.HidesFollowedBody(bounds);
}

}  // namespace

void ModelRenderer::SetModel(const std::string& key) {
    _model = key.empty() ? nullptr : &Model::Load(key);
    _pose.assign(_model ? _model->bones.size() : 0, {});
    for (auto& [object, bone] : _boneObjects) bone = _model && object ? _model->FindBone(object->name) : -1;
}

Object& ModelRenderer::Bone(std::string_view name) {
    const int bone = _model ? _model->FindBone(name) : -1;
    if (bone < 0) ThrowAbout("the model has no bone", name);
    const size_t objectsBefore = _boneObjects.size();
    Object& object = BoneAt(bone);
    // While a template is being built, bones stay at rest.
    if (IsStarted() && _boneObjects.size() > objectsBefore) MoveBoneObjects();
    return object;
}

Object& ModelRenderer::BoneAt(int bone) {
    for (const BoneObject& made : _boneObjects) {
        if (made.bone == bone && made.object) return *made.object;
    }
    const int parent = _model->bones[bone].parent;
    Object& object = (parent < 0 ? GetObject() : BoneAt(parent)).AddChild(_model->bones[bone].name);
    object.layer = GetObject().layer;
    PlaceBoneObject(_boneObjects.emplace_back(BoneObject{object, bone}));
    return object;
}

bool ModelRenderer::FollowsBoneObjects() {
    if (!_animator) _animator = Get<Animator>();
    return _animator && !_animator->IsEnabled();
}

void ModelRenderer::Animate() {
    // Copies of one model do not move in step.
    constexpr double kLeadPerObject = 0.37;
    const double time = Time::Now(clock) + GetObject().Id() * kLeadPerObject;
    std::ranges::fill(_pose, BonePose());
    if (_animator) _animator->Sample(*_model, _pose);
    for (size_t i = 0; i < _pose.size(); ++i) {
        if (const IdleMotion& motion = _model->bones[i].motion; motion.Moves()) motion.Apply(time, _pose[i]);
    }
}

void ModelRenderer::PlaceBoneObject(const BoneObject& boneObject) {
    const auto& [object, bone] = boneObject;
    if (bone < 0 || !object) return;
    object->SetLocalPosition(_model->RestOffset(bone) + _pose[bone].offset)
        .SetLocalRotation(_pose[bone].rotation)
        .SetLocalScale(_pose[bone].scale);
}

void ModelRenderer::MoveBoneObjects() {
    if (!_model || _boneObjects.empty() || FollowsBoneObjects()) return;
    Animate();
    for (const BoneObject& boneObject : _boneObjects) PlaceBoneObject(boneObject);
}

void ModelRenderer::ReadBoneObjects() {
    for (const auto& [object, bone] : _boneObjects) {
        if (bone < 0 || !object) continue;
        _pose[bone] = {object->LocalPosition() - _model->RestOffset(bone), object->LocalRotation(),
                       object->LocalScale()};
    }
}

Bounds ModelRenderer::WorldBounds() const {
    return _model ? _model->meshes.LooseBounds().Transformed(GetObject().WorldMatrix()) : Bounds{};
}

void ModelRenderer::Draw(DrawList& list) {
    if (!_model || _model->meshes.Parts().empty() || material.tint.a <= 0) return;
    const Mat4 world = GetObject().WorldMatrix();
    const Bounds bounds = _model->meshes.LooseBounds().Transformed(world);
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    const float radius = Length(_model->meshes.LooseBounds().Size() * scale) / 2;
    const float distance = list.DistanceTo(bounds.Centre());
    const float apparent = radius * list.view.zoom / distance;
    if (distance - radius > drawDistance || apparent < kUnseenBelow) return;
    if (shadowRadius > 0) DrawShadow(list);

    const bool limp = FollowsBoneObjects();
    const bool inView = list.Sees(bounds.Centre(), radius * kReachOfPoses) &&
                        !list.occlusion.Hides(bounds.Grown(radius * kStrayOfPoses));
    if (!limp && !inView) return;
    if (limp) {
        ReadBoneObjects();
    } else if (_boneObjects.empty()) {
        Animate();
    } else if (!_animator) {
        MoveBoneObjects();
    }
    float opening = 0, fade = 1;
    if (list.view.Follows() && radius > kLargestFaded) {
        opening = _sightFade.Opening(StandsBetween(list, bounds, GetObject(), seenThroughWhenHeld));
        // Cut open by the near plane it would fill a corner of the picture with its insides.
        fade = OpacityNear(list.view.eye, bounds);
    } else if (list.view.Follows()) {
        // What the followed figure holds comes no nearer the camera than the figure does.
        const bool held = list.view.followed == &GetObject().Root();
        const float beside = held ? 1 : list.BesideEyeOpacity(bounds, bounds);
        const float inTheWay = _sightFade.Opacity(StandsBetween(list, bounds, GetObject(), seenThroughWhenHeld));
        fade = OpacityNear(list.view.eye, bounds) * std::min(beside, inTheWay);
    }
    if (fade <= 0) return;
    list.AddModel(*_model, _pose, world, DetailFor(apparent), material, FinishNamed(finish));
    list.meshes.back().opening = opening;
    list.meshes.back().Fade(fade);
}

void ModelRenderer::DrawShadow(DrawList& list) const {
    constexpr float kFromAbove = 1.5f, kDeepestDrop = 40;
    const float radius = shadowRadius * std::abs(GetObject().WorldScale().x);
    if (!list.Sees({Position() - Vec3(radius, kDeepestDrop, radius), Position() + radius})) return;
    const auto ground = physics::Raycast({Position() + kUp * kFromAbove, -kUp}, kDeepestDrop, {{kDefaultLayer}});
    if (!ground) return;
    const float nearness = 1 - std::max(Position().y - ground->point.y, 0.f) / kDeepestDrop;
    list.AddShadow({ground->point, radius * Lerp(0.6f, 1.f, nearness), nearness, ground->normal});
}

}  // namespace engine
