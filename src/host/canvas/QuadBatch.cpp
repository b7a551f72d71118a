/*
 * Gathers quads in memory, joins neighbours with equal states into runs, and then uploads them
 * together and draws each run with one call. Sets of covers are kept by number; the number in a
 * state chooses the shader that fades and the uniforms it gets. The order is SetCovers,
 * CoversReaching, Add and at last Draw, which forgets the quads and the sets, so no cover number
 * may be kept beyond it.
 */
#include "host/canvas/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

namespace host {
namespace {

constexpr int kIndicesPerQuad = 6;

constexpr std::string_view kQuadVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec2 response;
layout(location = 3) in vec4 color;
out vec2 uv;
flat out vec2 gainAndBias;
flat out vec4 tint;
void main() {
    gl_Position = position;
    uv = texturePoint;
    gainAndBias = response;
    tint = color;
})";

// With a gain of 4 and a bias of -1.5, a field's edge of 0.5 stays 0.5 and 0.75 is clamped to 1.
// The tint is premultiplied, and scaling all four channels alike keeps it so.
constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
flat in vec2 gainAndBias;
flat in vec4 tint;
out vec4 result;
void main() {
    result = clamp(texture(picture, uv) * gainAndBias.x + gainAndBias.y, 0.0, 1.0) * tint;
    FADE_UNDER_COVERS
})";

constexpr std::string_view kPlainFragmentShader = R"(
flat in vec4 tint;
out vec4 result;
void main() {
    result = tint;
    FADE_UNDER_COVERS
})";

/// Nothing is left of a pixel inside a cover, and all of it at the cover's feather. A shade holds the inverse of
/// the feather and the strength.
constexpr std::string_view kCovers = R"(
uniform int coverCount;
uniform highp vec4 coverAreas[MOST_COVERS];
uniform vec2 coverShades[MOST_COVERS];
float Uncovered() {
    float left = 1.0;
    for (int i = 0; i < coverCount; ++i) {
        highp vec2 outside = max(coverAreas[i].xy - gl_FragCoord.xy, gl_FragCoord.xy - coverAreas[i].zw);
        float t = clamp(length(max(outside, 0.0)) * coverShades[i].x, 0.0, 1.0);
        left *= 1.0 - coverShades[i].y * (1.0 - t * t * (3.0 - 2.0 * t));
    }
    return left;
}
#define FADE_UNDER_COVERS result *= Uncovered();
)";

/// Quads away from the covers keep the plainer shader, which fills faster.
std::string Variant(std::string_view fragmentShader, bool underCovers) {
    // kCovers starts with a line break, which ends the #define before it. Without covers the macro
    // is empty, so that the same shader text still compiles.
    const std::string covers = "#define MOST_COVERS " + std::to_string(QuadBatch::kMostCovers) + std::string(kCovers);
    return (underCovers ? covers : "#define FADE_UNDER_COVERS\n") + std::string(fragmentShader);
}

Pixel PremultipliedPixel(engine::Color color) {
    const float alpha = engine::Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<uint8_t>(engine::Clamp01(channel) * alpha * 255 + 0.5f);
    };
    // Red at half alpha becomes (128, 0, 0, 128); byte(1) is the alpha itself.
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

QuadBatch::QuadBatch()
    : _textured(kQuadVertexShader, Variant(kQuadFragmentShader, false)),
      _plain(kQuadVertexShader, Variant(kPlainFragmentShader, false)),
      _texturedUnderCovers(kQuadVertexShader, Variant(kQuadFragmentShader, true)),
      _plainUnderCovers(kQuadVertexShader, Variant(kPlainFragmentShader, true)) {
    // The vertex array remembers the attributes and the index buffer, so Draw only has to bind it
    // again. The binding of the vertex buffer is not part of it.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    gl::SetAttribute(0, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, corner.position));
    gl::SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, corner.uv));
    gl::SetAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, gainAndBias));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void QuadBatch::Add(const State& state, const Paint& paint, const std::array<Corner, 4>& corners) {
    // Only the last run is compared, which keeps the order of drawing: states A, B, A make three
    // runs.
    if (_runs.empty() || _runs.back().state != state) _runs.push_back({state});
    ++_runs.back().quads;
    const Pixel color = PremultipliedPixel(paint.color);
    for (const Corner& corner : corners) _vertices.push_back({corner, {paint.gain, paint.bias}, color});
}

void QuadBatch::SetCovers(std::span<const engine::ui::Cover> covers) {
    // Runs still waiting hold numbers of these sets, so the sets go only when there are none.
    if (_runs.empty()) _coverSets.clear();
    std::vector<engine::ui::Cover> set;
    for (const engine::ui::Cover& cover : covers) {
        if (cover.strength > 0) set.push_back(cover);
    }
    _covers = SetOf(std::move(set));
}

int QuadBatch::CoversReaching(const engine::Rect& pixels) {
    if (_covers == kNoCovers) return kNoCovers;
    std::vector<engine::ui::Cover> reaching;
    for (const engine::ui::Cover& cover : _coverSets[_covers]) {
        if (reaching.size() < kMostCovers && cover.Reach().Overlaps(pixels)) reaching.push_back(cover);
    }
    // The new set is stored after the loop, as growing _coverSets would invalidate what the loop
    // walks over.
    return reaching.empty() ? kNoCovers : SetOf(std::move(reaching));
}

int QuadBatch::SetOf(std::vector<engine::ui::Cover> covers) {
    const auto same = [&covers](const std::vector<engine::ui::Cover>& other) {
        return std::ranges::equal(covers, other, [](const engine::ui::Cover& a, const engine::ui::Cover& b) {
            return a.area.min == b.area.min && a.area.max == b.area.max && a.feather == b.feather &&
                   a.strength == b.strength;
        });
    };
    const auto known = std::ranges::find_if(_coverSets, same);
    // Equal sets get the same number, so that quads under the same covers have equal states and
    // can share a run.
    if (known != _coverSets.end()) return static_cast<int>(known - _coverSets.begin());
    _coverSets.push_back(std::move(covers));
    return static_cast<int>(_coverSets.size()) - 1;
}

void QuadBatch::LoadCovers(const gl::Program& program, int set) const {
    static const std::vector<engine::ui::Cover> kNone;
    const std::vector<engine::ui::Cover>& covers = set < std::ssize(_coverSets) ? _coverSets[set] : kNone;
    std::array<engine::Vec4, kMostCovers> areas{};
    std::array<engine::Vec2, kMostCovers> shades{};
    const size_t count = std::min(covers.size(), kMostCovers);
    for (size_t i = 0; i < count; ++i) {
        const engine::ui::Cover& cover = covers[i];
        areas[i] = {cover.area.min, cover.area.max};
        // At a feather of 20 and a strength of 0.8, a pixel 10 away from the cover has t = 0.5 and
        // keeps 0.6 of its colour. The floor of 1 avoids a division by zero.
        shades[i] = {1 / std::max(cover.feather, 1.f), engine::Clamp01(cover.strength)};
    }
    program.Use();
    glUniform1i(program.Location("coverCount"), static_cast<int>(count));
    glUniform4fv(program.Location("coverAreas"), kMostCovers, &areas[0].x);
    glUniform2fv(program.Location("coverShades"), kMostCovers, &shades[0].x);
}

void QuadBatch::GrowIndices(size_t quads) {
    if (quads <= _indexedQuads) return;
    // Room for twice the need makes uploads rare: 100 quads index 200, and the next upload waits
    // for the 201st. The vertex array must be bound, since it holds the index buffer.
    _indexedQuads = 2 * quads;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < 4 * _indexedQuads; first += 4) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

DrawStats QuadBatch::Draw() {
    if (_runs.empty()) return {};

    glBindVertexArray(_layout);
    GrowIndices(_vertices.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Quads may be hidden by the depth already there but write none, so they do not hide each
    // other by it.
    glDepthMask(GL_FALSE);

    size_t drawn = 0;
    int loaded[2] = {kNoCovers, kNoCovers};  // In the plain and the textured program.
    for (const auto& [state, quads] : _runs) {
        if (state.covers != kNoCovers) {
            const gl::Program& program = state.texture ? _texturedUnderCovers : _plainUnderCovers;
            int& set = loaded[state.texture != 0];
            // Each program keeps its own uniforms, so they are loaded only when its set changes.
            if (std::exchange(set, state.covers) != state.covers) LoadCovers(program, state.covers);
            program.Use();
        } else {
            (state.texture ? _textured : _plain).Use();
        }
        glBindTexture(GL_TEXTURE_2D, state.texture);
        Switch(GL_DEPTH_TEST, state.depthTested);
        Switch(GL_SCISSOR_TEST, state.scissor != glm::ivec4(0));
        glScissor(state.scissor.x, state.scissor.y, state.scissor.z, state.scissor.w);
        // The offset is in bytes: after 5 quads it is 5 * 6 * 4 = 120.
        glDrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(drawn * kIndicesPerQuad * sizeof(uint32_t)));
        drawn += quads;
    }
    // Left on, it would also clip later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);

    const DrawStats stats{static_cast<int>(_runs.size()), static_cast<int>(2 * drawn)};
    _runs.clear();
    _vertices.clear();
    _coverSets.clear();
    _covers = kNoCovers;
    return stats;
}

}  // namespace host
