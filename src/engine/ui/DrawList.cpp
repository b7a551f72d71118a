#include "engine/ui/DrawList.h"

#include <span>

#include "engine/graphics/Camera.h"
#include "engine/ui/Surface.h"

namespace engine::ui {
namespace {

/// A world canvas fades as a whole between these shares of it lying under the screen's covers, so that no scrap of
/// it is left showing beside a control. The covers fade the part under them besides.
constexpr float kUnderCoversWhole = 0.1f, kUnderCoversGone = 0.3f;

/// In pixels, the rectangle around what a world layer draws; none while part of it is beside or behind the camera.
std::optional<Rect> OnScreen(const DrawList& list, const DrawLayer& layer, const Camera& camera) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = layer.first; i < layer.first + layer.count; ++i) {
        const DrawItem& item = list.items[i];
        const Rect& rect = item.rect;
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec3 pixel = camera.WorldToScreen(Vec3(layer.toWorld * Vec4(item.placement(corner), 0, 1)));
            if (pixel.z <= 0) return std::nullopt;
            area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
        }
    }
    return area;
}

/// The share of `area` under the covers, each taken to reach halfway across its feather.
float ShareUnderCovers(const Rect& area, std::span<const Cover> covers) {
    const float whole = area.Size().x * area.Size().y;
    if (!(whole > 0)) return 0;
    float under = 0;
    for (const Cover& cover : covers) {
        const Vec2 low = glm::max(area.min, cover.area.min - cover.feather / 2);
        const Vec2 high = glm::min(area.max, cover.area.max + cover.feather / 2);
        const Vec2 shared = glm::max(high - low, Vec2(0));
        under += shared.x * shared.y * Clamp01(cover.strength);
    }
    return std::min(under / whole, 1.f);
}

void FadeUnderCovers(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (!camera || list.covers.empty()) return;
    for (const DrawLayer& layer : list.layers) {
        if (!layer.inWorld) continue;
        const std::optional<Rect> area = OnScreen(list, layer, *camera);
        if (!area) continue;
        const float under = ShareUnderCovers(*area, list.covers);
        const float t = Clamp01((under - kUnderCoversWhole) / (kUnderCoversGone - kUnderCoversWhole));
        const float kept = 1 - t * t * (3 - 2 * t);
        if (kept == 1) continue;
        for (size_t i = layer.first; i < layer.first + layer.count; ++i) list.items[i].color.a *= kept;
    }
}

}  // namespace

void BuildDrawList(DrawList& list) {
    list.layers.clear();
    list.items.clear();
    list.covers.clear();
    for (const Surface& surface : SurfacesInSight()) {
        const size_t first = list.items.size(), firstCover = list.covers.size();
        Walk(surface, Purpose::Draw, [&list](const Element& element, const Frame& frame) {
            if (!frame.clip || frame.clip->Overlaps(frame.Bounds())) element.Draw(frame, list);
        });
        // A cover's area is in pixels only on the screen.
        if (surface.InWorld()) list.covers.resize(firstCover);
        if (list.items.size() == first) continue;
        list.layers.push_back({.inWorld = surface.InWorld(),
                               .depthTested = surface.InWorld() && !surface.canvas->onTop,
                               .toWorld = surface.toWorld,
                               .first = first,
                               .count = list.items.size() - first});
    }
    FadeUnderCovers(list);
}

}  // namespace engine::ui
