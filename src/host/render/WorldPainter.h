#pragma once

#include <map>

#include "host/render/MeshBuffers.h"
#include "host/render/SpritePainter.h"
#include "host/render/WorldShaders.h"

namespace host {

/// Turns draw lists into GL calls.
class WorldPainter {
public:
    explicit WorldPainter(SpriteLookup sprites);

    DrawStats stats;

    /// Clears the bound framebuffer and paints the list into the viewport.
    void Paint(const engine::DrawList& list);
    /// The two halves of `Paint`: the sky or the clear colour, which needs only the list's view and settings, and
    /// then what the list holds.
    void PaintBackdrop(const engine::DrawList& list);
    void PaintContents(const engine::DrawList& list);
    /// Between the two, for a list that holds only what is of the ground so far (`DrawList::GatherGround`): the ground,
    /// which `PaintContents` then leaves out. It hands the sky and the ground to a software rasteriser's threads.
    void PaintGroundFirst(const engine::DrawList& ground);

private:
    struct SurfaceProgram {
        gl::Program program;
        int64_t lastPicture = 0;  ///< The one whose view, light and air its uniforms hold.
    };

    const gl::Program& UseProgram(const engine::DrawList& list, const engine::MeshDraw& draw, engine::Surface surface);
    /// Good until the next call.
    std::span<const uint32_t> IndicesOf(const engine::MeshDraw& draw, engine::Surface surface);
    /// The scene's ground, painted over what lay below `_skyFloor` before.
    void PaintGround(const engine::DrawList& list);
    /// What is opaque but the ground, and what is laid round it once that has been painted.
    void PaintSolid(const engine::DrawList& list);
    /// Each of a draw's surfaces but the one seen through: its floors and walls first, then the rest.
    void PaintShapes(const engine::DrawList& list, const engine::MeshDraw& draw);
    void PaintBlended(const engine::DrawList& list);
    void PaintSurface(const engine::DrawList& list, const engine::MeshDraw& draw, engine::Surface surface);
    /// Paints every sample within the scissor box, in place of clearing.
    void PaintSky(const engine::DrawList& list);

    std::map<shaders::SurfaceKind, SurfaceProgram> _programs;
    int64_t _pictureNumber = 0;
    gl::Program _skyProgram;
    SpritePainter _sprites;
    /// The software rasteriser transforms vertices on our thread and shades pixels on others, but only after a flush.
    /// Flushing as we go lets the two overlap; on a GPU it would only cost.
    bool _inSoftware;
    gl::Handover _handover;  ///< What flushes, in software.
    std::map<std::weak_ptr<const engine::Mesh>, MeshBuffers, std::owner_less<>> _buffers;
    std::vector<uint32_t> _gathered;
    engine::Sky _sky;  ///< What the mesh and its buffers show.
    engine::Mesh _skyMesh;
    std::optional<MeshBuffers> _skyBuffers;
    /// In the picture being painted: the row of pixels from which the sky was painted, when the ground fills all below
    /// it (`DrawList::SkyFloor`).
    std::optional<int> _skyFloor;
    /// In place of the sky below `_skyFloor`, with what stands on it (`Scenery::onGround`): both are left out of the
    /// rest of the picture.
    bool _groundPainted = false;
    bool _groundDone = false;  ///< Whether `PaintGround` has run for this picture.
};

}  // namespace host
