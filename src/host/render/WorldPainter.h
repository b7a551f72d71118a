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
    void PaintSolid(const engine::DrawList& list, engine::Surface surface);
    void PaintBlended(const engine::DrawList& list);
    void PaintSurface(const engine::DrawList& list, const engine::MeshDraw& draw, engine::Surface surface);
    void PaintSky(const engine::DrawList& list);

    gl::Program _plain, _wide, _finished, _skyProgram;
    SpritePainter _sprites;
    /// The software rasteriser transforms vertices on our thread and shades pixels on others, but only after a flush.
    /// Flushing as we go lets the two overlap; on a GPU it would only cost.
    bool _inSoftware;
    std::map<std::weak_ptr<const engine::Mesh>, MeshBuffers, std::owner_less<>> _buffers;
    engine::Sky _sky;  ///< What `_skyBuffers` shows.
    std::optional<MeshBuffers> _skyBuffers;
};

}  // namespace host
