#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/ui/DrawList.h"
#include "host/canvas/Bitmap.h"
#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// Collects textured quads and draws them in order, in one call for each run that shares a `State`.
class QuadBatch {
public:
    static constexpr int kNoCovers = -1;

    struct State {
        unsigned texture = 0;  ///< 0 for plain colour, which fills several times faster.
        bool depthTested = false;
        glm::ivec4 scissor{};    ///< x, y, width and height in pixels; all zero for none.
        int covers = kNoCovers;  ///< Which of the batch's sets of covers it fades away under.

        bool operator==(const State&) const = default;
    };

    /// What a quad makes of its texture: each channel is multiplied by `gain`, raised by `bias`, clamped and tinted.
    /// That leaves a picture as it is, and with a steep gain turns a distance field into a sharp shape.
    struct Paint {
        engine::Color color;
        float gain = 1;
        float bias = 0;
    };

    struct Corner {
        engine::Vec4 position;  ///< In clip space.
        engine::Vec2 uv;
    };

    /// The most that a quad fades under; of more that reach it, the first are kept.
    static constexpr size_t kMostCovers = 16;

    QuadBatch();

    /// The covers of the quads added from now on, until the batch is drawn.
    void SetCovers(std::span<const engine::ui::Cover> covers);
    /// The set of covers for a quad over that area of the screen, in pixels: those of the set last set that reach
    /// there, or none. Each pixel of the quad pays for every cover in it.
    int CoversReaching(const engine::Rect& pixels);

    /// The corners go round the quad.
    void Add(const State& state, const Paint& paint, const std::array<Corner, 4>& corners);
    /// Draws into the bound framebuffer and empties the batch.
    DrawStats Draw();

private:
    struct Vertex {
        Corner corner;
        engine::Vec2 gainAndBias;
        Pixel color;
    };
    struct Run {
        State state;
        int quads = 0;
    };

    /// The number of a set of covers with the same ones as `covers`, made if there is none yet.
    int SetOf(std::vector<engine::ui::Cover> covers);
    void GrowIndices(size_t quads);
    void LoadCovers(const gl::Program& program, int set) const;

    gl::Program _textured, _plain, _texturedUnderCovers, _plainUnderCovers;
    gl::VertexArray _layout;
    gl::Buffer _vertexBuffer, _indexBuffer;
    size_t _indexedQuads = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<std::vector<engine::ui::Cover>> _coverSets;
    int _covers = kNoCovers;  ///< Of the quads added now.
};

}  // namespace host
