#pragma once

#include "engine/graphics/DrawList.h"
#include "host/render/Gl.h"

namespace host {

/// Keeps the picture of the world while game time stands still, so that a popup has the whole frame to itself.
class StillPicture {
public:
    /// Whether it holds this view of these meshes, and time has not moved since.
    bool Shows(const engine::DrawList& list, gl::Size size) const;
    /// Whether the world was drawn at the frame before from this view of these meshes, into a multisampled buffer of
    /// this size that still holds it: then, once time has stopped, resolving that again stands in for drawing it.
    bool FollowsLastDrawn(const engine::DrawList& list, gl::Size size) const;
    /// Says that the world of this frame has been drawn from `list`.
    void NoteDrawn(const engine::DrawList& list, gl::Size size);
    /// Takes the resolved picture of `list` from `target`, which it leaves bound for drawing; while time runs it only
    /// lets go of the last one.
    void Keep(const engine::DrawList& list, const gl::RenderTarget& target);
    void CopyTo(const gl::RenderTarget& target) const { target.CopyFrom(*_picture); }

private:
    /// What a picture of the world was drawn from.
    struct Source {
        gl::Size size{};
        engine::Mat4 viewProjection{1};
        std::vector<const engine::Mesh*> meshes;  ///< Never followed.

        bool operator==(const Source&) const = default;
    };
    static Source SourceOf(const engine::DrawList& list, gl::Size size);

    std::optional<gl::RenderTarget> _picture;
    Source _kept;
    Source _lastDrawn;
    int64_t _lastDrawnFrame = -1;
};

}  // namespace host
