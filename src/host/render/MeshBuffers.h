#pragma once

#include "engine/graphics/Mesh.h"
#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// A mesh's vertices in a GL buffer. The indices come with each call, since the parts in sight change.
class MeshBuffers {
public:
    explicit MeshBuffers(const engine::Mesh& mesh);

    void Draw(std::span<const uint32_t> indices, DrawStats& stats) const;

private:
    gl::VertexArray _layout;
    gl::Buffer _vertices, _indices;
};

}  // namespace host
