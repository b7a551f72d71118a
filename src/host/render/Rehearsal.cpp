/*
 * Builds small draw lists whose fields are chosen to steer the painter into its different programs
 * and blend states. PictureOf makes a mesh picture and PictureOfGround turns it into ground seen
 * from above, while PictureOfSkyAndEffects covers what needs no mesh. SceneRenderer::Rehearse
 * takes the pictures from the back, so the last one added is painted first.
 */
#include "host/render/Rehearsal.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace host {
namespace {

using namespace engine;

/// A picture of one triangle without area.
DrawList PictureOf(Surface surface, MeshDraw draw, bool foggy = false, const Viewpoint& view = {}) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.emplace_back();
    // All three corners are vertex 0, so nothing is filled, yet the index list is not empty and
    // PaintSurface does not skip the draw.
    mesh->Indices(surface).assign(3, 0);
    draw.mesh = std::move(mesh);
    DrawList list(view);
    list.settings.fog.enabled = foggy;
    list.matrices.assign(draw.matrixCount, Mat4(1));
    list.meshes.push_back(std::move(draw));
    return list;
}

/// Looking down on ground that fills the picture, and so is painted in place of the sky.
DrawList PictureOfGround(Surface surface, bool foggy) {
    constexpr float kHeight = 10, kFieldOfView = 60;
    const Quat down = Euler(90, 0, 0);
    const Vec3 eye = kUp * kHeight;
    const Mat4 projection = glm::perspectiveLH_NO(Radians(kFieldOfView), 1.f, 1.f, 100.f);
    DrawList list = PictureOf(surface, {.backdrop = true}, foggy,
                              {.viewProjection = projection * glm::inverse(Compose(eye, down, Vec3(1))),
                               .eye = eye,
                               .rotation = down,
                               .focus = eye});
    list.clearColor.reset();
    // From a height of 10, a 60 degree view sees about 5.8 units to each side, so an area reaching
    // 40 units each way fills it.
    list.settings.ground = Ground{.area = {Vec2(-kHeight * 4), Vec2(kHeight * 4)}};
    return list;
}

DrawList PictureOfSkyAndEffects() {
    // Static because the returned list keeps a pointer to it.
    static const Sprite kNoSprite;
    DrawList list({});
    list.clearColor.reset();
    list.shadows.push_back({.radius = 0});
    list.quads.push_back({.sprite = &kNoSprite});
    return list;
}

}  // namespace

std::vector<DrawList> RehearsalPictures() {
    std::vector<DrawList> pictures;
    pictures.push_back(PictureOfSkyAndEffects());
    pictures.push_back(PictureOf(Surface::Plain, {}));
    for (const Surface surface : {Surface::Plain, Surface::SeeThrough}) {
        for (const Finish finish : {Finish::None, Finish::Gold}) {
            // More than one matrix makes UseProgram pick the variant with bones.
            pictures.push_back(PictureOf(surface, {.finish = finish, .matrixCount = 2}));
        }
    }
    for (const Surface surface : kWideSurfaces) {
        for (const bool foggy : {false, true}) {
            pictures.push_back(PictureOf(surface, {}, foggy));
            pictures.push_back(PictureOfGround(surface, foggy));
        }
    }
    // Seen through a hole, or fading: scenery, and figures.
    for (const Surface surface : {Surface::Wide, Surface::Plain}) {
        // An opening above 0 counts as covering, which selects the holed program and alpha to
        // coverage.
        pictures.push_back(PictureOf(surface, {.opening = 1}));
    }
    for (const Finish finish : {Finish::None, Finish::Gold}) {
        pictures.push_back(PictureOf(Surface::Plain, {.finish = finish, .matrixCount = 2, .coverage = 0.5f}));
    }
    return pictures;
}

}  // namespace host
