#include "host/canvas/DistanceField.h"

namespace host {
namespace {

constexpr float kUnreached = 1e6f;

/// Lets each squared distance along one row or column be undercut by way of its neighbours. Every sample is the tip
/// of a parabola, and the result is the lower envelope of them all.
void SpreadAlong(float* line, int count, int stride) {
    struct Parabola {
        float tip, height;
        float from;  ///< Where it becomes the lowest.
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -kUnreached};
        if (next.height >= kUnreached) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.tip - last.tip) + next.tip + last.tip) / 2;
            if (next.from > last.from) break;
        }
        envelope.push_back(next);
    }
    if (envelope.empty()) return;
    auto lowest = envelope.begin();
    for (int i = 0; i < count; ++i) {
        while (lowest + 1 != envelope.end() && lowest[1].from < i) ++lowest;
        line[i * stride] = lowest->height + (i - lowest->tip) * (i - lowest->tip);
    }
}

/// Each pixel's distance to the nearest covered one. A partly covered pixel says how far from its middle the edge is.
std::vector<float> DistancesToCover(std::vector<float> grid, glm::ivec2 size) {
    for (float& cell : grid) {
        const float gap = std::max(0.f, 0.5f - cell);
        cell = cell > 0 ? gap * gap : kUnreached;
    }
    for (int x = 0; x < size.x; ++x) SpreadAlong(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) SpreadAlong(&grid[y * size.x], size.x, 1);
    for (float& cell : grid) cell = std::sqrt(cell);
    return grid;
}

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& shape, int spread) {
    Bitmap field((shape.size + 1) / 2 + 2 * spread);
    const glm::ivec2 size = field.size * 2;
    std::vector<float> cover(size.x * size.y);
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            cover[(y + 2 * spread) * size.x + x + 2 * spread] = shape.At(x, y).a / 255.f;
        }
    }
    const std::vector<float> outside = DistancesToCover(cover, size);
    for (float& cell : cover) cell = 1 - cell;
    const std::vector<float> inside = DistancesToCover(cover, size);

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const int corner = 2 * (y * size.x + x);
            float sum = 0;
            for (const int offset : {0, 1, size.x, size.x + 1})
                sum += inside[corner + offset] - outside[corner + offset];
            const float depth = sum / 4 / 2;
            const auto value = static_cast<uint8_t>(255 * engine::Clamp01(0.5f + depth / (2 * spread)) + 0.5f);
            field.At(x, y) = {value, value, value, value};
        }
    }
    return field;
}

}  // namespace host
