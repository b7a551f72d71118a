/*
 * Uploads a mesh's vertices once and records their layout in a vertex array, then sends fresh
 * indices with each draw.
 */
#include "host/render/MeshBuffers.h"

#include <GLES3/gl3.h>

namespace host {

using engine::Vertex;

MeshBuffers::MeshBuffers(const engine::Mesh& mesh) {
    glBindVertexArray(_layout);
    // The bound vertex array remembers this binding, which is why Draw reaches the index buffer by
    // binding the layout alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_BYTE, true, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    // Not normalised, unlike the colours: bone 3 arrives as 3, not as 3/255.
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, bone));
    gl::SetAttribute(4, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, patternPoint));
    gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, patternColor));
}

void MeshBuffers::Draw(std::span<const uint32_t> indices, DrawStats& stats) const {
    const auto count = static_cast<GLsizei>(indices.size());
    glBindVertexArray(_layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    // Three indices make a triangle, so 12 indices count as 4.
    stats.triangles += count / 3;
}

}  // namespace host
