#include "engine/ui/DrawList.h"

#include <span>

#include "engine/graphics/Camera.h"
#include "engine/ui/Surface.h"

namespace engine::ui {
namespace {

/// A world canvas that turns to face the camera floats before the scene, and fades as a whole between these shares
/// of it lying under the screen's covers or beyond the screen's edges, so that no scrap of it is left showing beside
/// a control or an edge. The covers fade the part under them besides. A canvas fixed in the scene, such as a sign on a
/// wall, is only faded under the covers, as the scenery around it is cut by them.
constexpr float kHiddenWhole = 0.3f, kHiddenGone = 0.5f;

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

float AreaShared(const Rect& one, const Rect& other) {
    const Vec2 shared = glm::max(glm::min(one.max, other.max) - glm::max(one.min, other.min), Vec2(0));
    return shared.x * shared.y;
}

/// The share of `area` beyond the edges of `screen` or under the covers, each taken to reach halfway across its
/// feather.
float ShareHidden(const Rect& area, const Rect& screen, std::span<const Cover> covers) {
    const float whole = area.Size().x * area.Size().y;
    if (!(whole > 0)) return 0;
    float hidden = whole - AreaShared(area, screen);
    for (const Cover& cover : covers) {
        const Rect reach{cover.area.min - cover.feather / 2, cover.area.max + cover.feather / 2};
        hidden += AreaShared(area, reach) * Clamp01(cover.strength);
    }
    return std::min(hidden / whole, 1.f);
}

void FadeWhereHidden(DrawList& list, std::span<const size_t> floating) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect screen{{0, 0}, camera->PixelSize()};
    for (const size_t index : floating) {
        const DrawLayer& layer = list.layers[index];
        const std::optional<Rect> area = OnScreen(list, layer, *camera);
        if (!area) continue;
        const float t =
            Clamp01((ShareHidden(*area, screen, list.covers) - kHiddenWhole) / (kHiddenGone - kHiddenWhole));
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
    std::vector<size_t> floating;
    for (const Surface& surface : SurfacesInSight()) {
        const size_t first = list.items.size(), firstCover = list.covers.size();
        Walk(surface, Purpose::Draw, [&list](const Element& element, const Frame& frame) {
            if (!frame.clip || frame.clip->Overlaps(frame.Bounds())) element.Draw(frame, list);
        });
        // A cover's area is in pixels only on the screen.
        if (surface.InWorld()) list.covers.resize(firstCover);
        if (list.items.size() == first) continue;
        if (surface.InWorld() && surface.canvas->faceCamera) floating.push_back(list.layers.size());
        list.layers.push_back({.inWorld = surface.InWorld(),
                               .depthTested = surface.InWorld() && !surface.canvas->onTop,
                               .toWorld = surface.toWorld,
                               .first = first,
                               .count = list.items.size() - first});
    }
    FadeWhereHidden(list, floating);
}

}  // namespace engine::ui
