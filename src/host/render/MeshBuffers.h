#pragma once

#include "engine/graphics/Mesh.h"
#include "host/render/Gl.h"
#include "host/render/TextureRegion.h"

namespace host {

/// A mesh's copy in GL buffers.
class MeshBuffers {
public:
    explicit MeshBuffers(const engine::Mesh& mesh);

    void Draw(engine::Surface surface, DrawStats& stats) const;

private:
    gl::VertexArray _layout;
    gl::Buffer _vertices, _indices;
    std::array<size_t, 4> _starts{};  ///< The first index of each surface, and the end.
};

}  // namespace host
