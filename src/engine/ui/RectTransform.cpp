/*
 * Answers where an object's rectangle lies on the screen and how large it is. `Sight` finds the
 * object's canvas, the surface that canvas has now and the object's frame on it, and `PixelsOf`
 * turns these into pixels for the functions below. `SizeOf` needs no surface, so it also works
 * while the canvas is out of sight.
 */
#include "engine/ui/RectTransform.h"

#include <limits>

#include "engine/core/App.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Surface.h"

namespace engine::ui {
namespace {

struct Sighting {
    Surface surface;
    Frame frame;
};

// On a canvas that is not in `Screen` mode, each call has `SurfaceOf` place all live canvases
// again, so repeated calls add up.
std::optional<Sighting> Sight(const Object& object) {
    Canvas* canvas = object.GetInParents<Canvas>();
    const auto surface = canvas ? SurfaceOf(*canvas) : std::nullopt;
    if (!surface) return {};
    return Sighting{*surface, FrameOf(object, *canvas, surface->root)};
}

std::optional<Rect> PixelsOf(const Sighting& sighting) {
    const Rect bounds = sighting.frame.Bounds();
    // Off the world, the root frame's placement already holds the screen scale, so the bounds are
    // pixels.
    if (!sighting.surface.InWorld()) return bounds;
    constexpr float kHuge = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect pixels{Vec2(kHuge), Vec2(-kHuge)};
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vec3 corner = Camera::Main()->WorldToScreen(Vec3(sighting.surface.toWorld * Vec4(x, y, 0, 1)));
            // A corner behind the camera has no usable projection, so the whole rectangle counts
            // as absent.
            if (corner.z <= 0) return {};
            pixels = {glm::min(pixels.min, Vec2(corner)), glm::max(pixels.max, Vec2(corner))};
        }
    }
    return pixels;
}

}  // namespace

Vec2 SizeOf(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? FrameOf(object, *canvas, RootFrame(*canvas)).rect.Size() : Vec2(0);
}

std::optional<Rect> ScreenRect(const Object& object) {
    const auto sighting = Sight(object);
    return sighting ? PixelsOf(*sighting) : std::nullopt;
}

Vec2 ScreenCentre(const Object& object) {
    return ScreenRect(object).value_or(Rect{}).Centre();
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const auto sighting = Sight(object);
    const auto point = sighting ? sighting->surface.FromScreen(screenPoint) : std::nullopt;
    if (!point) return {0, 0};
    const auto& [x, y, origin] = sighting->frame.placement;
    const float determinant = x.x * y.y - x.y * y.x;
    // Zero when the object is scaled to nothing, where no inverse exists.
    if (determinant == 0) return {0, 0};
    const Vec2 offset = *point - origin;
    // Inverts the placement's two axes: with axes (2, 0) and (0, 2), an offset of (10, 6) gives
    // (20, 12) / 4 = (5, 3).
    const Vec2 local = Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / determinant;
    return local - sighting->frame.rect.Centre();
}

bool IsShown(const Object& object) {
    const auto sighting = object.IsActive() ? Sight(object) : std::nullopt;
    if (!sighting || !sighting->surface.canvas->IsLive() || sighting->frame.tint.a <= 0) return false;
    const auto pixels = PixelsOf(*sighting);
    const auto& clip = sighting->frame.clip;
    return pixels && pixels->Overlaps({{0, 0}, App().screenSize}) && (!clip || clip->Overlaps(*pixels));
}

}  // namespace engine::ui
