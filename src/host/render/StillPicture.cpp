/*
 * Decides whether an earlier picture of the world can stand in for drawing it again, by comparing
 * what each was drawn from: size, view and the meshes in list order.
 */
#include "host/render/StillPicture.h"

#include "engine/core/Time.h"

namespace host {

using namespace engine;

StillPicture::Source StillPicture::SourceOf(const DrawList& list, gl::Size size) {
    Source source{.size = size, .viewProjection = list.view.viewProjection};
    for (const MeshDraw& draw : list.meshes) source.meshes.push_back(draw.mesh.get());
    return source;
}

bool StillPicture::Shows(const DrawList& list, gl::Size size) const {
    return Time::Scale() == 0 && _picture && _kept == SourceOf(list, size);
}

bool StillPicture::FollowsLastDrawn(const DrawList& list, gl::Size size) const {
    // Only the very next frame qualifies: a world drawn at frame 41 is accepted at 42, but not at
    // 43.
    return Time::Scale() == 0 && _lastDrawnFrame + 1 == Time::Frame() && _lastDrawn == SourceOf(list, size);
}

void StillPicture::NoteDrawn(const DrawList& list, gl::Size size) {
    _lastDrawn = SourceOf(list, size);
    _lastDrawnFrame = Time::Frame();
}

void StillPicture::Keep(const DrawList& list, const gl::RenderTarget& target) {
    // Dropping the picture here keeps Shows from offering one from an earlier pause when time
    // stops again.
    if (Time::Scale() > 0) return _picture.reset();
    if (!_picture || _picture->GetSize() != target.GetSize()) _picture.emplace(target.GetSize(), 0);
    _picture->CopyFrom(target);
    _kept = SourceOf(list, target.GetSize());
    // What comes after the world, the screen's canvases, is drawn over it there, and not kept.
    target.BindResolved();
}

}  // namespace host
