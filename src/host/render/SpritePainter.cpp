/*
 * Turns shadows, particles and lines into loose triangles, rebuilt for each picture and streamed
 * through one shared vertex buffer. Both paint methods expand their items with Append and send
 * them with Draw, which sets the program and the view but neither texture nor blending. The caller
 * must already have premultiplied blending on.
 */
#include "host/render/SpritePainter.h"

#include <GLES3/gl3.h>

#include <map>

#include "host/render/WorldShaders.h"

namespace host {
namespace {

using namespace engine;

constexpr Color kShadowColor{0.05f, 0.07f, 0.2f, 0.36f};
constexpr float kShadowLift = 0.2f;  ///< Clears thin paths and mats that have no collider of their own.

}  // namespace

SpritePainter::SpritePainter(SpriteLookup sprites)
    : _sprites(std::move(sprites)), _spriteProgram(shaders::Sprites()), _shadowProgram(shaders::Shadows()) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    gl::SetAttribute(1, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
    gl::SetAttribute(2, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, point));
}

void SpritePainter::Append(std::vector<Corner>& corners, const SpriteQuad& quad, const TextureRegion& region) {
    // With premultiplied alpha, a colour that covers nothing adds light.
    const Bytes4 color = ToBytes(quad.color.Shaded(quad.color.a).WithAlpha(quad.additive ? 0 : quad.color.a));
    // Two triangles that share the diagonal from bottom left to top right, written out in full
    // since there is no index buffer.
    for (const Vec2 unit : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        // The span picks a slice of the sprite's width: from 0.25 to 0.75, the left edge samples
        // at 0.25 and the right at 0.75.
        const Vec2 onSprite(Lerp(quad.span.x, quad.span.y, unit.x), unit.y);
        // Maps 0..1 to -1..1, so right and up are half extents: a right of length 3 gives a quad 6
        // wide.
        corners.push_back({quad.centre + quad.right * (2 * unit.x - 1) + quad.up * (2 * unit.y - 1), color,
                           glm::mix(region.bottomLeft, region.topRight, onSprite)});
    }
}

void SpritePainter::Draw(const gl::Program& program, const DrawList& list, const std::vector<Corner>& corners,
                         DrawStats& stats) {
    if (corners.empty()) return;
    program.Use();
    program.Set("uViewProjection", list.view.viewProjection);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(corners.size() / 3);
}

void SpritePainter::PaintShadows(const DrawList& list, DrawStats& stats) {
    std::vector<Corner> corners;
    for (const BlobShadow& shadow : list.shadows) {
        const Vec3 right = Normalized(glm::cross(shadow.normal, kForward)) * shadow.radius;
        // The region here is no part of a texture: its corners, -1 and 1, give the shader a point
        // measured from the shadow's centre. A strength of 0.5 halves the alpha from 0.36 to 0.18.
        Append(corners,
               {.centre = shadow.position + shadow.normal * kShadowLift,
                .right = right,
                .up = glm::cross(right, shadow.normal),
                .color = kShadowColor.WithAlpha(kShadowColor.a * shadow.strength)},
               {.bottomLeft = {-1, -1}});
    }
    Draw(_shadowProgram, list, corners, stats);
}

void SpritePainter::PaintQuads(const DrawList& list, DrawStats& stats) {
    std::map<unsigned, std::vector<Corner>> byTexture;
    const Sprite* sprite = nullptr;
    TextureRegion region;
    for (const SpriteQuad& quad : list.quads) {
        // A run of quads with the same sprite costs one lookup.
        if (std::exchange(sprite, quad.sprite) != quad.sprite) region = _sprites(*sprite);
        Append(byTexture[region.texture], quad, region);
    }
    for (const auto& [texture, corners] : byTexture) {
        // Bound only after all lookups are done, since a lookup may change the bound texture.
        glBindTexture(GL_TEXTURE_2D, texture);
        Draw(_spriteProgram, list, corners, stats);
    }
}

}  // namespace host
