#include "engine/graphics/DrawList.h"

#include <glm/matrix.hpp>

#include "engine/core/AssetText.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

/// Positive where `b` turns anticlockwise from `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Shows(const Camera& camera, const Drawable& drawable) {
    return drawable.visible && camera.cullingMask.Has(drawable.GetObject().layer);
}

}  // namespace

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
            if (!Shows(camera, *drawable)) continue;
            if (pass == &Drawable::Draw && _groundGathered && drawable->OfGround()) continue;
            Guarded([&] { (drawable->*pass)(*this); });
        }
    }
    std::ranges::stable_sort(meshes, {}, &MeshDraw::distance);
}

void DrawList::GatherGround(const Camera& camera) {
    for (Drawable* drawable : Drawable::AllLive()) {
        if (!drawable->OfGround() || !Shows(camera, *drawable)) continue;
        Guarded([&] { drawable->Draw(*this); });
    }
    // In the order that `Gather` would leave them in, since they are painted over one another.
    std::ranges::stable_sort(meshes, {}, &MeshDraw::distance);
    _groundGathered = true;
}

bool DrawList::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool DrawList::CrossesSight(const Bounds& bounds) const {
    const float length = Distance(view.eye, view.focus);
    return length > 0 && bounds.Grown(kReachOfSight).IsPiercedBy({view.eye, (view.focus - view.eye) / length}, length);
}

bool DrawList::HidesFollowedBody(const Bounds& bounds, float margin) const {
    if (!view.Follows()) return false;
    const Bounds grown = bounds.Grown(margin);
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

std::optional<float> DrawList::SkyFloor() const {
    // In half picture heights and widths: how far inside the ground the bottom corners have to be, and how far below
    // its edge the sky goes on, so that it lies under every sample at that edge.
    constexpr float kMargin = 0.01f;
    const std::optional<Ground>& ground = settings.ground;
    if (!ground || view.eye.y <= ground->height) return {};
    const auto [low, high] = ground->area;
    std::vector<Vec4> outline;
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        outline.push_back(view.viewProjection * Vec4(corner.x, ground->height, corner.y, 1));
    }
    // Cut where the near and then the far plane cut it, where z is -w and w.
    for (const float side : {1.f, -1.f}) {
        std::vector<Vec4> kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec4 from = outline[i], to = outline[(i + 1) % outline.size()];
            const float inFrom = from.w + side * from.z, inTo = to.w + side * to.z;
            if (inFrom >= 0) kept.push_back(from);
            if ((inFrom >= 0) != (inTo >= 0)) kept.push_back(glm::mix(from, to, inFrom / (inFrom - inTo)));
        }
        outline = std::move(kept);
    }
    if (outline.size() < 3) return {};
    std::vector<Vec2> corners;
    for (const Vec4& point : outline) corners.emplace_back(point.x / point.w, point.y / point.w);

    // It is convex. When it holds the bottom corners, the top of its outline between them rises and falls once, so
    // it is lowest at one of the picture's sides.
    float turn = 0;
    for (size_t i = 0; i < corners.size(); ++i) turn += Cross(corners[i], corners[(i + 1) % corners.size()]);
    const auto holds = [&](Vec2 point) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], edge = corners[(i + 1) % corners.size()] - from;
            if (Cross(edge, point - from) * glm::sign(turn) < kMargin * Length(edge)) return false;
        }
        return true;
    };
    if (!holds({-1, -1}) || !holds({1, -1})) return {};
    const auto topAt = [&](float x) {
        float top = -1;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
            if ((from.x - x) * (to.x - x) > 0 || from.x == to.x) continue;
            top = std::max(top, glm::mix(from.y, to.y, (x - from.x) / (to.x - from.x)));
        }
        return top;
    };
    return std::min(std::min(topAt(-1), topAt(1)) - kMargin, 1.f);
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
