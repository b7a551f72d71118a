/*
 * Draws a list into a multisampled studio target, resolves it, and runs the studio's texture
 * through the outline shader into a square of the caller's target.
 */
#include "host/render/IconPainter.h"

#include <GLES3/gl3.h>

#include "host/render/WorldShaders.h"

namespace host {

IconPainter::IconPainter(WorldPainter& world, int side)
    : _world(world), _studio({side, side}), _outline(shaders::Outline()) {}

void IconPainter::Paint(const engine::DrawList& list, const gl::RenderTarget& target, gl::Size corner) {
    _studio.Bind();
    _world.Paint(list);
    _studio.Resolve();

    target.Bind();
    // Bind has set the viewport to the whole target, so it is narrowed to the square afterwards.
    glViewport(corner.x, corner.y, _studio.GetSize().x, _studio.GetSize().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _studio.GetTexture());
    _outline.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace host
