#include "host/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "host/Folders.h"

namespace host {
namespace {

/// What is seen where no camera draws.
constexpr engine::Color kBackdrop = engine::Color::Hex(0x1b1740);

void Blank(const gl::RenderTarget& target) {
    target.BindResolved();
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer()
    : _scene([this](const engine::Sprite& sprite) { return _sprites.Get(sprite); }),
      _canvases(_scene, TypefaceFile()) {}

DrawStats Renderer::Draw(Pace pace, ScreenCanvases screenCanvases) {
    const gl::Size size = engine::App().screenSize;
    if (!_target || _target->GetSize() != size) _target.emplace(size);
    if (pace == Pace::Smooth) _scene.Rehearse();

    const engine::Camera* camera = engine::Camera::Main();
    auto list = camera ? std::optional(engine::DrawList::Framed(*camera)) : std::nullopt;
    // While time runs the world is drawn anew whatever it holds, so the sky and the ground go first, to be painted
    // while the rest is gathered.
    const bool drawnAnew = list && (pace == Pace::Complete || engine::Time::Scale() > 0);
    if (drawnAnew) {
        _target->Bind();
        _scene.DrawBackdrop(*list);
        // The ground needs little gathering, since it is drawn whole.
        list->GatherGround(*camera);
        _scene.DrawGround(*list);
    }
    if (list) list->Gather(*camera);

    DrawStats world;
    if (list && (pace == Pace::Complete || !_still.Shows(*list, size))) {
        // Time has just stopped, and the world has not changed since it was drawn a frame ago.
        const bool standing = pace != Pace::Complete && _still.FollowsLastDrawn(*list, size);
        if (!standing) {
            if (drawnAnew) {
                _scene.DrawContents(*list);
                // Only now, so that a software rasteriser has the world to work on meanwhile.
                _canvases.Prepare(list->view.viewProjection, pace, screenCanvases);
            } else {
                // Time stands still, but the view has changed. The world is drawn over all that the cameras of the UI
                // draw first.
                PrepareInWorldsBuffer(list->view.viewProjection, pace, screenCanvases);
                _target->Bind();
                _scene.Draw(*list);
            }
            world = _canvases.DrawWorld();
            _still.NoteDrawn(*list, size);
        }
        // Pictures and letters bring their own soft edges, so the screen's canvases are spared the multisampling.
        _target->Resolve();
        _still.Keep(*list, *_target);
        if (standing) PrepareInWorldsBuffer(std::nullopt, pace, screenCanvases);
    } else {
        PrepareInWorldsBuffer(std::nullopt, pace, screenCanvases);
        list ? _still.CopyTo(*_target) : Blank(*_target);
    }

    const DrawStats screen = _canvases.DrawScreen();
    const DrawStats scene = _scene.TakeStats();
    return {scene.drawCalls + world.drawCalls + screen.drawCalls, scene.triangles + world.triangles + screen.triangles};
}

void Renderer::PrepareInWorldsBuffer(const std::optional<engine::Mat4>& viewProjection, Pace pace,
                                     ScreenCanvases screenCanvases) {
    _scene.LendStudio(&*_target);
    _canvases.Prepare(viewProjection, pace, screenCanvases);
    _scene.LendStudio(nullptr);
}

void Renderer::Finish() const {
    glFinish();
}

void Renderer::Present() const {
    const gl::Size size = _target->GetSize();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::LastFrame() const {
    Bitmap picture(_target->GetSize());
    const std::vector<uint8_t> bytes = gl::ReadPixels(picture.size);
    std::memcpy(static_cast<void*>(picture.pixels.data()), bytes.data(), bytes.size());
    return picture;
}

}  // namespace host
