#include "engine/ui/Canvas.h"

#include "engine/core/App.h"
#include "engine/ui/Surface.h"
#include "engine/ui/TouchRouter.h"

namespace engine::ui {

float ScreenScale() {
    const Vec2 scale = App().screenSize / kDesignSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() const {
    return mode == CanvasMode::Screen ? App().screenSize / ScreenScale() : size;
}

void Canvas::OnEnable() {
    TouchRouter::Get();  // The first canvas of a run starts the routing of fingers.
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

}  // namespace engine::ui
