#pragma once

#include "host/render/WorldPainter.h"

namespace host {

/// Paints draw lists as square icons: smooth, with a dark outline, on a see-through ground.
class IconPainter {
public:
    /// `side` is in pixels.
    IconPainter(WorldPainter& world, int side);

    /// Replaces the square of `target` whose bottom left is `corner`, and leaves `target` bound.
    void Paint(const engine::DrawList& list, const gl::RenderTarget& target, gl::Size corner);

private:
    WorldPainter& _world;
    gl::RenderTarget _studio;
    gl::Program _outline;
};

}  // namespace host
