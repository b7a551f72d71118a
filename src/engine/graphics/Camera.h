#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A perspective view along its object's forward axis, onto the screen or into a named texture.
/// Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical.
    float nearPlane = 0.5f;
    float farPlane = 1500;
    LayerMask cullingMask = LayerMask::All();
    /// The background, which may be see-through. Without one the sky is drawn.
    std::optional<Color> clearColor;
    /// The point that it looks at, from which fog is measured; its own position when there is none.
    std::optional<Vec3> focus;
    /// The figure that it follows, which stays whole in its sight with all that it holds; none when it follows none.
    Ref<Object> followed;
    /// With a name it draws into the texture that `Sprite::FromCamera` shows, in daylight and without fog.
    std::string targetTexture;
    Vec2 targetSize{512, 512};  ///< Pixels of that texture.

    /// The live screen camera that was enabled last, or null.
    static Camera* Main();
    /// The live camera that draws into this texture, or null.
    static Camera* ForTexture(std::string_view texture);

    Vec2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the depth in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// As `WorldToScreen`, with x and y from 0 to 1 across the picture.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
