/*
 * Cuts a ribbon into one quad for each repeat of its sprite, and carries the count of repeats from
 * segment to segment so that the picture runs on around corners.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/DrawList.h"

namespace engine {

void LineRenderer::Draw(DrawList& list) {
    if (tileLength <= 0) return;
    float begin = glm::fract(textureOffset);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], along = Normalized(points[i] - from);
        const Vec3 across = Normalized(glm::cross(along, kUp));
        // Measured in repeats: from 0.25, a segment 3 long with tiles of 2 ends at 1.75. It gives
        // two quads, with spans 0.25 to 1 and 0 to 0.75.
        const float end = begin + Distance(from, points[i]) / tileLength;
        // Sprites share an atlas and cannot wrap, so each repeat is a quad of its own.
        for (float tile = std::floor(begin); tile < end; ++tile) {
            const float first = std::max(tile, begin), last = std::min(tile + 1, end);
            // Relative to `begin`, since `from` lies there and not at a whole repeat.
            const Vec3 centre = from + along * (((first + last) / 2 - begin) * tileLength);
            if (!list.Sees(centre, tileLength + width)) continue;
            list.quads.push_back({.sprite = &sprite,
                                  .centre = centre,
                                  .right = along * ((last - first) * tileLength / 2),
                                  .up = across * (width / 2),
                                  .color = color,
                                  .span = {first - tile, last - tile}});
        }
        begin = end;
    }
}

}  // namespace engine
