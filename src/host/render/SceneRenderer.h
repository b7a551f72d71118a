#pragma once

#include <memory>

#include "host/render/TextureRegion.h"

namespace engine {
class DrawList;
}

namespace host {

namespace gl {
class RenderTarget;
}

/// Draws the 3D world, and the pictures that the UI takes from it. Needs the GL context for its whole life.
class SceneRenderer {
public:
    /// `sprites` serves particles and lines.
    explicit SceneRenderer(SpriteLookup sprites);
    ~SceneRenderer();

    /// Clears the bound framebuffer and draws the list into the viewport. It leaves the depth buffer filled
    /// (`GL_LEQUAL`, `Camera::ViewProjection`), the depth test on, depth writes and culling off, and premultiplied
    /// blending on.
    void Draw(const engine::DrawList& list);
    /// The two halves of `Draw`, for a list that is gathered between them (`DrawList::Framed`, `Gather`), so that a
    /// software rasteriser paints the sky meanwhile, with the ground if `DrawGround` comes between them.
    void DrawBackdrop(const engine::DrawList& framed);
    void DrawContents(const engine::DrawList& list);
    /// The ground alone (`DrawList::GatherGround`), after the sky; it hands both to a software rasteriser.
    void DrawGround(const engine::DrawList& ground);
    /// Has the driver compile one more of the programs, if any are left. Call it before each frame, which spreads the
    /// work over the loading screen.
    void Rehearse();
    /// A multisampled target whose picture is not wanted again this frame, in which cameras then draw theirs, rather
    /// than in a buffer of their own that would take its memory for good; null takes it back.
    void LendStudio(const gl::RenderTarget* target);

    /// The picture of a `Sprite::FromModel` (drawn and kept) or `Sprite::FromCamera` (drawn once a frame, when asked
    /// for). It leaves the GL state as it was, so it may be called in the middle of a pass. The texture is 0 when there
    /// is no such camera or model.
    TextureRegion Picture(const engine::Sprite& sprite);
    /// Whether the picture of a model is at hand, and so costs nothing.
    bool HasIcon(const engine::Sprite& sprite) const;

    /// What has been drawn since the last call.
    DrawStats TakeStats();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace host
