#include "host/render/StillPicture.h"

#include "engine/core/Time.h"

namespace host {
namespace {

using namespace engine;

std::vector<const Mesh*> MeshesOf(const DrawList& list) {
    std::vector<const Mesh*> meshes;
    for (const MeshDraw& draw : list.meshes) meshes.push_back(draw.mesh.get());
    return meshes;
}

}  // namespace

bool StillPicture::Shows(const DrawList& list, gl::Size size) const {
    return Time::Scale() == 0 && _picture && _picture->GetSize() == size &&
           _viewProjection == list.view.viewProjection && _meshes == MeshesOf(list);
}

void StillPicture::Keep(const DrawList& list, const gl::RenderTarget& target) {
    if (Time::Scale() > 0) return _picture.reset();
    if (!_picture || _picture->GetSize() != target.GetSize()) _picture.emplace(target.GetSize(), 0);
    _picture->CopyFrom(target);
    _viewProjection = list.view.viewProjection;
    _meshes = MeshesOf(list);
}

}  // namespace host
