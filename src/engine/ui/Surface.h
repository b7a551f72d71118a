#pragma once

#include "engine/ui/Canvas.h"

/// The UI's own workings: where each canvas is at this moment, and the walk over what it holds.
namespace engine::ui {

/// A canvas as it is seen now.
struct Surface {
    Canvas* canvas = nullptr;
    Frame root;
    Mat4 toWorld{1};     ///< World canvases only.
    float distance = 0;  ///< From the camera.

    bool InWorld() const { return canvas->mode == CanvasMode::World; }
    /// The point of its layer's space that lies under a pixel, if any does.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
};

std::vector<Canvas*>& LiveCanvases();
/// Back to front, without those that are out of range or view.
std::vector<Surface> SurfacesInSight();
std::optional<Surface> SurfaceOf(Canvas& canvas);
/// The frame of a canvas in its own units.
Frame RootFrame(const Canvas& canvas);

/// The frame of an object on a canvas whose own frame is `root`.
Frame FrameOf(const Object& object, const Canvas& canvas, const Frame& root);

enum class Purpose { Draw, Touch };
using ElementVisitor = std::function<void(Element&, const Frame&)>;
/// Visits the elements of a surface, back to front.
void Walk(const Surface& surface, Purpose purpose, const ElementVisitor& visit);

}  // namespace engine::ui
