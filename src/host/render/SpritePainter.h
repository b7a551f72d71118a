#pragma once

#include "engine/graphics/DrawList.h"
#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// Draws a list's blob shadows in one call, and its particles and lines in one call for each texture.
class SpritePainter {
public:
    explicit SpritePainter(SpriteLookup sprites);

    void PaintShadows(const engine::DrawList& list, DrawStats& stats);
    void PaintQuads(const engine::DrawList& list, DrawStats& stats);

private:
    struct Corner {
        engine::Vec3 position;
        engine::Bytes4 color;
        engine::Vec2 point;
    };

    static void Append(std::vector<Corner>& corners, const engine::SpriteQuad& quad, const TextureRegion& region);
    void Draw(const gl::Program& program, const engine::DrawList& list, const std::vector<Corner>& corners,
              DrawStats& stats);

    SpriteLookup _sprites;
    gl::Program _spriteProgram, _shadowProgram;
    gl::VertexArray _layout;
    gl::Buffer _corners;
};

}  // namespace host
