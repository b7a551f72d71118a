#include "host/canvas/QuadBatch.h"

#include <GLES3/gl3.h>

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

constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
flat in vec2 gainAndBias;
flat in vec4 tint;
out vec4 result;
void main() {
    result = clamp(texture(picture, uv) * gainAndBias.x + gainAndBias.y, 0.0, 1.0) * tint;
})";

constexpr std::string_view kPlainFragmentShader = R"(
flat in vec4 tint;
out vec4 result;
void main() {
    result = tint;
})";

Pixel PremultipliedPixel(engine::Color color) {
    const float alpha = engine::Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<uint8_t>(engine::Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

QuadBatch::QuadBatch()
    : _textured(kQuadVertexShader, kQuadFragmentShader), _plain(kQuadVertexShader, kPlainFragmentShader) {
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
    if (_runs.empty() || _runs.back().state != state) _runs.push_back({state});
    ++_runs.back().quads;
    const Pixel color = PremultipliedPixel(paint.color);
    for (const Corner& corner : corners) _vertices.push_back({corner, {paint.gain, paint.bias}, color});
}

void QuadBatch::GrowIndices(size_t quads) {
    if (quads <= _indexedQuads) return;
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
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    size_t drawn = 0;
    for (const auto& [state, quads] : _runs) {
        (state.texture ? _textured : _plain).Use();
        glBindTexture(GL_TEXTURE_2D, state.texture);
        Switch(GL_DEPTH_TEST, state.depthTested);
        Switch(GL_SCISSOR_TEST, state.scissor != glm::ivec4(0));
        glScissor(state.scissor.x, state.scissor.y, state.scissor.z, state.scissor.w);
        glDrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(drawn * kIndicesPerQuad * sizeof(uint32_t)));
        drawn += quads;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);

    const DrawStats stats{static_cast<int>(_runs.size()), static_cast<int>(2 * drawn)};
    _runs.clear();
    _vertices.clear();
    return stats;
}

}  // namespace host
