#include "engine/graphics/DrawList.h"

#include <glm/matrix.hpp>

#include "engine/core/AssetText.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"

namespace engine {

Finish FinishNamed(std::string_view name) {
    constexpr std::array<std::string_view, 5> kNames = {"", "gold", "diamond", "galaxy", "rainbow"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) ThrowAbout("unknown finish", name);
    return static_cast<Finish>(found - kNames.begin());
}

DrawList::DrawList(const Viewpoint& viewpoint) : view(viewpoint) {
    settings.sun.direction = view.rotation * Vec3(0.5f, -0.55f, 0.65f);
    const Mat4 rows = glm::transpose(view.viewProjection);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.f : -1.f);
        _planes[i] = plane / Length(Vec3(plane));
    }
}

DrawList DrawList::Of(const Camera& camera) {
    DrawList list = Framed(camera);
    list.Gather(camera);
    return list;
}

DrawList DrawList::Framed(const Camera& camera) {
    DrawList list({.viewProjection = camera.ViewProjection(),
                   .eye = camera.Position(),
                   .rotation = camera.GetObject().Rotation(),
                   .focus = camera.focus.value_or(camera.Position()),
                   .zoom = camera.Projection()[1][1],
                   .followed = camera.followed ? &camera.followed->Root() : nullptr});
    list.clearColor = camera.clearColor;
    if (camera.targetTexture.empty()) list.settings = RenderSettings::Current();
    return list;
}

void DrawList::Gather(const Camera& camera) {
    for (const auto pass : {&Drawable::Occlude, &Drawable::Draw}) {
        for (Drawable* drawable : Drawable::AllLive()) {
            if (!drawable->visible || !camera.cullingMask.Has(drawable->GetObject().layer)) continue;
            Guarded([&] { (drawable->*pass)(*this); });
        }
    }
    std::ranges::stable_sort(meshes, {}, &MeshDraw::distance);
}

bool DrawList::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool DrawList::CrossesSight(const Bounds& bounds) const {
    const float length = Distance(view.eye, view.focus);
    return length > 0 && bounds.Grown(kReachOfSight).IsPiercedBy({view.eye, (view.focus - view.eye) / length}, length);
}

bool DrawList::HidesFollowedBody(const Bounds& bounds) const {
    constexpr float kMargin = 0.3f;
    if (!view.Follows()) return false;
    const Bounds grown = bounds.Grown(kMargin);
    return std::ranges::any_of(kFollowedBodyUnderFocus, [&](float under) {
        const Vec3 body = view.focus - kUp * under;
        const float length = Distance(view.eye, body);
        return length > 0 && grown.IsPiercedBy({view.eye, (body - view.eye) / length}, length);
    });
}

float DrawList::BesideEyeOpacity(const Bounds& bounds, const Bounds& whole) const {
    // Whole from this far, and as faint as what is in the way from this near.
    constexpr float kWholeFrom = 5, kFaintWithin = 2;
    // How far above or below the eye it has to reach: floors and low walls stay whole.
    constexpr float kReach = 1;
    // Opacities are rounded to these steps, so that what fades together takes one draw call.
    constexpr float kSteps = 10;
    const Vec3 eye = view.eye;
    if (!view.Follows() || whole.min.y > eye.y + kReach || whole.max.y < eye.y - kReach) return 1;
    if (bounds.DistanceTo(view.focus) == 0) return 1;
    const float nearness = (bounds.DistanceTo(eye) - kFaintWithin) / (kWholeFrom - kFaintWithin);
    if (nearness >= 1) return 1;
    const float opacity = glm::mix(kSeenThrough, 1.f, std::max(nearness, 0.f));
    return std::min(std::round(opacity * kSteps) / kSteps, 1 - 1 / kSteps);
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() / 2.f;
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, centre) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

void DrawList::AddShadow(BlobShadow shadow) {
    constexpr float kGoneAtRadii = 90;
    shadow.strength *= Clamp01(3 * (1 - DistanceTo(shadow.position) / (kGoneAtRadii * shadow.radius)));
    if (shadow.strength <= 0 || !Sees(shadow.position, shadow.radius)) return;
    if (!occlusion.Hides({shadow.position - shadow.radius, shadow.position + shadow.radius})) shadows.push_back(shadow);
}

void DrawList::AddModel(const Model& model, const Pose& pose, const Mat4& world, Detail detail,
                        const Material& material, Finish finish) {
    meshes.push_back(
        {model.meshes.Get(detail), material, finish, matrices.size(), model.bones.size(), DistanceTo(world[3]), {}});
    model.AppendBoneMatrices(pose, world, matrices);
}

}  // namespace engine
