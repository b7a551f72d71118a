/*
 * Frames a model by projecting its close mesh through a provisional camera, measuring where the
 * vertices land, then shifting and scaling that picture to fit. Portrait draws the rest pose
 * through the resulting view.
 */
#include "engine/graphics/Portrait.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/graphics/Model.h"

namespace engine {

Viewpoint FramePortrait(const Model& model, const PortraitSettings& settings) {
    constexpr float kDistanceInSizes = 2.5f, kFieldOfView = 30;
    const Mesh& mesh = *model.meshes.Get(Detail::Close);
    if (mesh.vertices.empty()) return {};

    const float distance = Length(mesh.bounds.Size()) * kDistanceInSizes;
    Viewpoint view{.rotation = Euler(settings.pitch, settings.yaw + 180, 0), .focus = mesh.bounds.Centre()};
    view.eye = view.focus - view.rotation * kForward * distance;
    const Mat4 projection = glm::perspectiveLH_NO(Radians(kFieldOfView), 1.f, distance / 4, distance * 2);
    const Mat4 unfitted = projection * glm::inverse(Compose(view.eye, view.rotation, Vec3(1)));

    Bounds seen;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec4 clip = unfitted * Vec4(vertex.position, 1);
        seen.Add(Vec3(clip.x, clip.y, 0) / clip.w);
    }
    // Clip space is 2 across, so at a fill of 0.9 a model seen 0.6 wide is scaled by 1.8 / 0.6 =
    // 3.
    const float scale = 2 * settings.fill / std::max(seen.Size().x, seen.Size().y);
    // Fitting after the projection leaves the eye, and so the perspective, as it was; depth is not
    // scaled.
    view.viewProjection = Compose(-seen.Centre() * scale, kNoRotation, {scale, scale, 1}) * unfitted;
    view.zoom = projection[1][1] * scale;
    return view;
}

DrawList Portrait(const Model& model, Finish finish, const PortraitSettings& settings) {
    DrawList list(FramePortrait(model, settings));
    list.AddModel(model, Pose(model.bones.size()), Mat4(1), Detail::Close, {}, finish);
    return list;
}

}  // namespace engine
