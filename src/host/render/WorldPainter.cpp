#include "host/render/WorldPainter.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <numbers>

#include "engine/graphics/Model.h"
#include "engine/graphics/SkyMesh.h"

namespace host {
namespace {

using namespace engine;

/// What is solid is handed to the shading threads in parts of this many triangles, the first one smaller, so that they
/// start soon. A part that they are too far behind to be handed yet is offered again after this many more.
constexpr int kTrianglesFirstFlushed = 2000;
constexpr int kTrianglesPerFlush = 10000;
constexpr int kTrianglesAskedAgain = 1000;

bool DrawsInSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
Vec4 Rgba(Color color) {
    return {Rgb(color), color.a};
}

/// The fog's colour, with its greatest opacity as alpha.
Color DensestFog(const Fog& fog) {
    return fog.color.WithAlpha(fog.enabled ? fog.maxOpacity : 0);
}

/// Drawn over what lies behind it, after everything opaque.
bool IsBlended(const MeshDraw& draw, Surface surface) {
    return surface == Surface::SeeThrough || draw.material.tint.a < 1;
}

/// Opaque, with some of its samples left uncovered: by a hole, or because it fades.
bool IsCovering(const MeshDraw& draw) {
    return draw.opening > 0 || draw.coverage < 1;
}

/// Opaque, depth tested and written, and culled as asked.
void StartOpaque(bool culled) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    (culled ? glEnable : glDisable)(GL_CULL_FACE);
}

/// Only the viewport, which may be the corner of a larger buffer.
void Clear(Color color) {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void SetSurroundings(const gl::Program& program, const DrawList& list) {
    constexpr double kClockWrap = 3600;  // Keeps the time precise enough as a float.
    const RenderSettings& settings = list.settings;
    program.Set("uViewProjection", list.view.viewProjection);
    program.Set("uEye", list.view.eye);
    program.Set("uFocus", list.view.focus);
    program.Set("uToSun", -Normalized(settings.sun.direction));
    program.Set("uSun", Rgb(settings.sun.color));
    program.Set("uSkyLight", Rgb(settings.ambient.sky));
    program.Set("uGroundLight", Rgb(settings.ambient.ground));
    program.Set("uHaze", Rgb(settings.sky.horizon));
    program.Set("uFog", Rgba(DensestFog(settings.fog)));
    program.Set("uFogDensity", settings.fog.density * std::numbers::log2e_v<float>);
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(Clock::Real), kClockWrap)));
}

}  // namespace

WorldPainter::WorldPainter(SpriteLookup sprites)
    : _skyProgram(shaders::Sky()), _sprites(std::move(sprites)), _inSoftware(DrawsInSoftware()) {}

void WorldPainter::Paint(const DrawList& list) {
    PaintBackdrop(list);
    PaintContents(list);
}

void WorldPainter::PaintBackdrop(const DrawList& list) {
    StartOpaque(false);
    ++_pictureNumber;
    _skyFloor.reset();
    _groundPainted = false;
    _groundDone = false;
    if (list.clearColor) return Clear(*list.clearColor);
    const std::optional<float> floor = list.SkyFloor();
    if (floor) {
        std::array<GLint, 4> viewport{};
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        _skyFloor = static_cast<int>(std::floor((*floor + 1) / 2 * static_cast<float>(viewport[3])));
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport[0], viewport[1] + *_skyFloor, viewport[2], viewport[3] - *_skyFloor);
    }
    PaintSky(list);
    glDisable(GL_SCISSOR_TEST);
}

void WorldPainter::PaintContents(const DrawList& list) {
    std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });

    StartOpaque(true);
    if (_skyFloor && !_groundDone) PaintGround(list);
    PaintSolid(list);
    glDisable(GL_CULL_FACE);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _sprites.PaintShadows(list, stats);
    PaintBlended(list);
    _sprites.PaintQuads(list, stats);
    glBindVertexArray(0);
    if (_inSoftware) _handover.UnlessBehind();
}

void WorldPainter::PaintGroundFirst(const DrawList& ground) {
    if (_skyFloor) {
        StartOpaque(true);
        PaintGround(ground);
    }
    // With the sky, so that the shading threads have both to paint while the rest is gathered and transformed.
    if (_inSoftware) _handover.Now();
}

void WorldPainter::PaintSolid(const DrawList& list) {
    int handedAt = stats.triangles, part = kTrianglesFirstFlushed;
    // Nearest first, each draw with all its surfaces, so that as much as can be is hidden by what has been painted:
    // a sample that fails the depth test costs less than one that is written.
    for (const MeshDraw& draw : list.meshes) {
        if (draw.material.tint.a < 1 || ((draw.backdrop || draw.onGround) && _groundPainted)) continue;
        // What is in the way has a hole of transparent samples, which spare what lies behind it, and what fades
        // covers a share of them.
        const bool covering = IsCovering(draw);
        if (covering) glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        PaintShapes(list, draw);
        if (covering) glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        if (_inSoftware && stats.triangles - handedAt > part) {
            if (_handover.UnlessBehind()) {
                handedAt = stats.triangles;
                part = kTrianglesPerFlush;
            } else {
                part += kTrianglesAskedAgain;
            }
        }
    }
    if (_inSoftware && stats.triangles > handedAt) _handover.UnlessBehind();
}

void WorldPainter::PaintShapes(const DrawList& list, const MeshDraw& draw) {
    for (const Surface surface : kWideSurfaces) PaintSurface(list, draw, surface);
    PaintSurface(list, draw, Surface::Plain);
}

void WorldPainter::PaintGround(const DrawList& list) {
    bool painted = false;
    // Over whatever the picture held before, where the sky was not painted.
    glDepthFunc(GL_ALWAYS);
    for (const MeshDraw& draw : list.meshes) {
        if (!draw.backdrop) continue;
        PaintShapes(list, draw);
        painted = true;
    }
    // Then what it is laid round, farthest first, so that each covers what lies beyond it.
    std::vector<const MeshDraw*> standing;
    for (const MeshDraw& draw : list.meshes) {
        if (draw.onGround && painted) standing.push_back(&draw);
    }
    std::ranges::stable_sort(standing, std::greater(), &MeshDraw::distance);
    for (const MeshDraw* draw : standing) PaintShapes(list, *draw);
    glDepthFunc(GL_LEQUAL);
    _groundPainted = painted;
    _groundDone = true;
    if (painted) return;
    // The ground was not drawn after all, so the sky fills its place.
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], *_skyFloor);
    glDisable(GL_CULL_FACE);
    PaintSky(list);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
}

void WorldPainter::PaintBlended(const DrawList& list) {
    glEnable(GL_CULL_FACE);
    for (auto draw = list.meshes.rbegin(); draw != list.meshes.rend(); ++draw) {
        if (draw->material.tint.a < 1) PaintShapes(list, *draw);
        PaintSurface(list, *draw, Surface::SeeThrough);
    }
    glDisable(GL_CULL_FACE);
}

const gl::Program& WorldPainter::UseProgram(const DrawList& list, const MeshDraw& draw, Surface surface) {
    const bool blended = IsBlended(draw, surface);
    const bool finished = draw.finish != Finish::None;
    const bool plain = blended || surface == Surface::Plain;
    // No scenery that is seen through has blended parts. Each program takes the rasteriser some memory, so what has
    // a hole is drawn with fog whether there is any or not, and by one program for every pattern.
    const bool holed = IsCovering(draw) && !blended;
    const shaders::SurfaceKind kind{.surface = plain   ? Surface::Plain
                                               : holed ? Surface::Wide
                                                       : surface,
                                    .onBones = finished || blended || draw.matrixCount > 1,
                                    .finished = finished,
                                    .foggy = plain || holed || list.settings.fog.enabled,
                                    .holed = holed};
    auto entry = _programs.find(kind);
    if (entry == _programs.end()) entry = _programs.emplace(kind, SurfaceProgram{shaders::ForSurface(kind)}).first;
    auto& [program, lastPicture] = entry->second;
    program.Use();
    if (std::exchange(lastPicture, _pictureNumber) != _pictureNumber) SetSurroundings(program, list);
    return program;
}

std::span<const uint32_t> WorldPainter::IndicesOf(const MeshDraw& draw, Surface surface) {
    const std::span<const uint32_t> all = draw.mesh->Indices(surface);
    if (all.empty() || draw.parts.empty()) return all;
    _gathered.clear();
    for (const uint32_t part : draw.parts) {
        const Mesh::Range& range = draw.mesh->parts[part];
        if (range.surface != surface) continue;
        _gathered.insert(_gathered.end(), all.begin() + range.first, all.begin() + range.first + range.count);
    }
    return _gathered;
}

void WorldPainter::PaintSurface(const DrawList& list, const MeshDraw& draw, Surface surface) {
    const std::span<const uint32_t> indices = IndicesOf(draw, surface);
    if (indices.empty()) return;
    const gl::Program& program = UseProgram(list, draw, surface);
    // What is blended fades by its alpha.
    const bool blended = IsBlended(draw, surface);
    program.Set("uTint", Rgba(draw.material.tint.WithAlpha(draw.material.tint.a * (blended ? draw.coverage : 1))));
    program.Set("uEmission", Rgb(draw.material.emission));
    program.Set("uCoat", Rgba(draw.material.coat));
    program.Set("uFinish", static_cast<float>(draw.finish));
    if (IsCovering(draw) && !blended) {
        program.Set("uOpening", draw.opening);
        program.Set("uCover", draw.coverage);
    }

    std::array<glm::mat3x4, Model::kMostBones> rows;
    for (size_t i = 0; i < draw.matrixCount; ++i) rows[i] = glm::transpose(list.matrices[draw.firstMatrix + i]);
    glUniformMatrix3x4fv(program.Location("uBones"), static_cast<GLsizei>(draw.matrixCount), GL_FALSE, &rows[0][0].x);
    _buffers.try_emplace(draw.mesh, *draw.mesh).first->second.Draw(indices, stats);
}

void WorldPainter::PaintSky(const DrawList& list) {
    if (!_skyBuffers || _sky != list.settings.sky) {
        _sky = list.settings.sky;
        _skyMesh = BuildSkyMesh(_sky);
        _skyBuffers.emplace(_skyMesh);
    }
    _skyProgram.Use();
    _skyProgram.Set("uSkyProjection",
                    list.view.viewProjection * Compose({}, Euler(0, list.settings.skyRotation, 0), Vec3(1)));
    _skyProgram.Set("uFog", Rgba(DensestFog(list.settings.fog)));
    // In place of clearing: with multisampling, a sample costs the same whether it is hidden or not, and the sky
    // covers every one of them that the ground does not.
    glDepthFunc(GL_ALWAYS);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::span<const uint32_t> indices = _skyMesh.Indices(Surface::Plain);
    for (const auto& [surface, first, count] : _skyMesh.parts) {
        // The dome is opaque, and what is painted over it is blended.
        (first > 0 ? glEnable : glDisable)(GL_BLEND);
        if (count > 0) _skyBuffers->Draw(indices.subspan(first, count), stats);
    }
    glDisable(GL_BLEND);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace host
