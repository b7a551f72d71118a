#pragma once

#include "host/canvas/CanvasRenderer.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SpriteTextures.h"
#include "host/render/StillPicture.h"

namespace host {

/// Draws whole frames of the running engine at `App().screenSize`: the main camera's view and the canvases in it,
/// multisampled, and then the screen's canvases. A `Window`, on screen or not, must outlive it.
class Renderer {
public:
    Renderer();

    DrawStats Draw(Pace pace = Pace::Smooth, ScreenCanvases screenCanvases = ScreenCanvases::Draw);
    /// Waits until the last frame has really been drawn.
    void Finish() const;
    /// Copies the last frame to the window's back buffer.
    void Present() const;
    /// The pixels of the frame that has just been drawn.
    Bitmap LastFrame() const;

private:
    /// Readies the canvases while the world's multisampled buffer holds nothing that is wanted again, so that the
    /// cameras of the UI draw their pictures there.
    void PrepareInWorldsBuffer(const std::optional<engine::Mat4>& viewProjection, Pace pace,
                               ScreenCanvases screenCanvases);

    SpriteTextures _sprites;
    SceneRenderer _scene;
    CanvasRenderer _canvases;
    std::optional<gl::RenderTarget> _target;
    StillPicture _still;
};

}  // namespace host
