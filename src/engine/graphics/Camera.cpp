/*
 * Enabling a camera appends it to a shared list and disabling removes it, so a search from the
 * back finds the one enabled last for a texture. World points reach the picture through the view
 * and projection matrices; the way back is worked out from the field of view, without inverting a
 * matrix.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/App.h"

namespace engine {
namespace {

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

Camera* Camera::Main() {
    return ForTexture({});
}

Camera* Camera::ForTexture(std::string_view texture) {
    const auto& cameras = RunLocal<LiveCameras>();
    const auto found = std::ranges::find(cameras.rbegin(), cameras.rend(), texture, &Camera::targetTexture);
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::OnEnable() {
    RunLocal<LiveCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunLocal<LiveCameras>(), this);
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that a height of zero cannot make `Projection` divide by
    // zero.
    return glm::max(targetTexture.empty() ? App().screenSize : targetSize, 1.f);
}

Mat4 Camera::View() const {
    const Quat inverse = glm::conjugate(GetObject().Rotation());
    return Compose(inverse * -Position(), inverse, Vec3(1));
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(Radians(fieldOfView), PixelSize().x / PixelSize().y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {Position(), Normalized(ScreenToWorld(point, farPlane) - Position())};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 clip = Projection() * (View() * Vec4(point, 1));
    return clip.w == 0 ? Vec3(0) : Vec3(Vec2(clip) / clip.w / 2.f + 0.5f, clip.w);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    // The depth runs along the forward axis, not along the ray: at 60 degrees, the middle of the
    // top edge at depth 10 lies 5.77 above that axis.
    const Vec2 fromCentre = (2.f * point - PixelSize()) / PixelSize().y * std::tan(Radians(fieldOfView / 2));
    return Position() + GetObject().Rotation() * (Vec3(fromCentre, 1) * depth);
}

}  // namespace engine
