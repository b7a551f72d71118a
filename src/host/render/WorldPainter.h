#pragma once

#include <map>

#include "host/render/MeshBuffers.h"
#include "host/render/SpritePainter.h"

namespace host {

/// Turns draw lists into GL calls.
class WorldPainter {
public:
    explicit WorldPainter(SpriteLookup sprites);

    DrawStats stats;

    /// Clears the bound framebuffer and paints the list into the viewport.
    void Paint(const engine::DrawList& list);

private:
    enum class Pass { Solid, Blended };

    void PaintMeshes(const engine::DrawList& list, Pass pass);
    void PaintSurface(const engine::DrawList& list, const engine::MeshDraw& draw, engine::Surface surface);
    void PaintSky(const engine::DrawList& list);

    gl::Program _plain, _wide, _finished, _skyProgram;
    SpritePainter _sprites;
    std::map<std::weak_ptr<const engine::Mesh>, MeshBuffers, std::owner_less<>> _buffers;
    engine::Sky _sky;  ///< What `_skyBuffers` shows.
    std::optional<MeshBuffers> _skyBuffers;
};

}  // namespace host
