#include "host/render/MeshBuffers.h"

#include <GLES3/gl3.h>

namespace host {

using engine::Vertex;

MeshBuffers::MeshBuffers(const engine::Mesh& mesh) {
    std::vector<uint32_t> indices;
    for (size_t surface = 0; surface < mesh.indices.size(); ++surface) {
        indices.insert(indices.end(), mesh.indices[surface].begin(), mesh.indices[surface].end());
        _starts[surface + 1] = indices.size();
    }
    glBindVertexArray(_layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_BYTE, true, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, bone));
    gl::SetAttribute(4, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, patternPoint));
    gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, patternColor));
}

void MeshBuffers::Draw(engine::Surface surface, DrawStats& stats) const {
    const size_t first = _starts[static_cast<size_t>(surface)];
    const auto count = static_cast<GLsizei>(_starts[static_cast<size_t>(surface) + 1] - first);
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += count / 3;
}

}  // namespace host
