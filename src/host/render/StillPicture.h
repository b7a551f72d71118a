#pragma once

#include "engine/graphics/DrawList.h"
#include "host/render/Gl.h"

namespace host {

/// Keeps the picture of the world while game time stands still, so that a popup has the whole frame to itself.
class StillPicture {
public:
    /// Whether it holds this view of these meshes, and time has not moved since.
    bool Shows(const engine::DrawList& list, gl::Size size) const;
    /// Takes the resolved picture of `list` from `target`; while time runs it only lets go of the last one.
    void Keep(const engine::DrawList& list, const gl::RenderTarget& target);
    void CopyTo(const gl::RenderTarget& target) const { target.CopyFrom(*_picture); }

private:
    std::optional<gl::RenderTarget> _picture;
    engine::Mat4 _viewProjection{1};
    std::vector<const engine::Mesh*> _meshes;  ///< Never followed.
};

}  // namespace host
