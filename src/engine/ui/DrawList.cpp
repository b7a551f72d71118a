#include "engine/ui/DrawList.h"

#include <ranges>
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
/// A sign fixed in the scene fades away behind the letters and pictures of a card that faces the camera, and comes back
/// over this share of the height of the card's line or picture beyond its edge.
constexpr float kCardFeather = 0.15f;

/// A layer of the list, and how far it stands from the camera.
struct Placed {
    size_t layer = 0;
    float distance = 0;
};

/// About how wide a letter is, on average over a name, and how tall a line, in ems.
constexpr float kLetterWidth = 0.6f, kLineHeight = 1.25f;

/// Where a line of text draws within its rectangle, when the letters are not measured: it takes up only so much of
/// the width.
Rect EstimatedInk(const DrawItem& item) {
    const TextLook* text = item.text;
    if (text->wrap) return item.rect;
    size_t longest = 0, letters = 0, lines = 1;
    bool inTag = false;
    for (const char c : text->text) {
        if (c == '\n') letters = 0, ++lines;
        inTag = c == '<' || (inTag && c != '>');
        // Counts letters, not the bytes that continue one.
        letters += !inTag && c != '>' && c != '\n' && (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        longest = std::max(longest, letters);
    }
    const Rect& box = item.rect;
    const float width =
        std::min(box.Size().x, (static_cast<float>(longest) * kLetterWidth + text->outline) * text->size);
    const float height = std::min(box.Size().y, static_cast<float>(lines) * kLineHeight * text->size);
    const float low = box.Centre().y - height / 2, high = box.Centre().y + height / 2;
    switch (text->align) {
        case Align::Left: return {{box.min.x, low}, {box.min.x + width, high}};
        case Align::Right: return {{box.max.x - width, low}, {box.max.x, high}};
        case Align::Centre: break;
    }
    return {{box.Centre().x - width / 2, low}, {box.Centre().x + width / 2, high}};
}

/// Where an item draws within its rectangle; none when it draws nothing.
std::optional<Rect> InkOf(const DrawItem& item, const TextInk& textInk) {
    if (!item.text) return item.rect;
    return textInk ? textInk(item) : EstimatedInk(item);
}

/// In pixels, the rectangle around `rect` of an item of a world layer; none while part of it is beside or behind the
/// camera.
std::optional<Rect> OnScreen(const DrawLayer& layer, const DrawItem& item, const Rect& rect, const Camera& camera) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec3 pixel = camera.WorldToScreen(Vec3(layer.toWorld * Vec4(item.placement(corner), 0, 1)));
        if (pixel.z <= 0) return std::nullopt;
        area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
    }
    return area;
}

/// In pixels, the rectangle around what a world layer draws; none while part of it is beside or behind the camera.
std::optional<Rect> OnScreen(const DrawList& list, const DrawLayer& layer, const Camera& camera) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = layer.first; i < layer.first + layer.count; ++i) {
        const DrawItem& item = list.items[i];
        const std::optional<Rect> pixels = OnScreen(layer, item, item.rect, camera);
        if (!pixels) return std::nullopt;
        area = {glm::min(area.min, pixels->min), glm::max(area.max, pixels->max)};
    }
    if (area.min.x > area.max.x) return std::nullopt;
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
        hidden += AreaShared(area, cover.Reach(0.5f)) * Clamp01(cover.strength);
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

/// Gives each sign the covers of the letters and pictures of the cards that stand before it on the screen, the nearest
/// first. Signs are the world's canvases that do not give way: those fixed in the scene, and those that face the camera
/// on their own, such as a pad's, which stand behind the cards of a crowd as often as before them. Each item of a card
/// is a cover of its own, so that a sign shows beside a short line under a long one.
void CutSignsBehindCards(DrawList& list, std::span<const Placed> signs, std::span<const Placed> cards,
                         const TextInk& textInk) {
    constexpr float kFaintest = 0.01f, kLeastFeather = 2;
    const Camera* camera = Camera::Main();
    if (!camera || signs.empty() || cards.empty()) return;
    std::vector<std::pair<float, Cover>> covers;
    for (const Placed& card : cards | std::views::reverse) {
        const DrawLayer& layer = list.layers[card.layer];
        for (size_t i = layer.first; i < layer.first + layer.count; ++i) {
            const DrawItem& item = list.items[i];
            if (item.color.a < kFaintest) continue;
            const std::optional<Rect> ink = InkOf(item, textInk);
            const std::optional<Rect> area = ink ? OnScreen(layer, item, *ink, *camera) : std::nullopt;
            if (!area) continue;
            const float feather = std::max(kCardFeather * area->Size().y, kLeastFeather);
            covers.push_back({card.distance, {*area, feather, item.color.a}});
        }
    }
    for (const Placed& sign : signs) {
        DrawLayer& layer = list.layers[sign.layer];
        const std::optional<Rect> area = OnScreen(list, layer, *camera);
        if (!area) continue;
        for (const auto& [distance, cover] : covers) {
            if (distance < sign.distance && cover.Reach().Overlaps(*area)) layer.covers.push_back(cover);
        }
    }
}

}  // namespace

float Cover::LeavesWhole(const Rect& pixels, float shareGone) const {
    const Vec2 shared = glm::max(glm::min(area.max, pixels.max) - glm::max(area.min, pixels.min), 0.f);
    const Vec2 size = pixels.Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    const float t = Clamp01(shared.x * shared.y / (size.x * size.y) / shareGone);
    return 1 - strength * t * t * (3 - 2 * t);
}

void BuildDrawList(DrawList& list, const TextInk& textInk) {
    list.layers.clear();
    list.items.clear();
    list.covers.clear();
    std::vector<size_t> floating;
    std::vector<Placed> signs, cards;  // Those that do not give way, and those that face the camera.
    for (const Surface& surface : SurfacesInSight()) {
        const size_t first = list.items.size(), firstCover = list.covers.size();
        Walk(surface, Purpose::Draw, [&list](const Element& element, const Frame& frame) {
            if (!frame.clip || frame.clip->Overlaps(frame.Bounds())) element.Draw(frame, list);
        });
        // A cover's area is in pixels only on the screen.
        if (surface.InWorld()) list.covers.resize(firstCover);
        if (list.items.size() == first) continue;
        const Placed placed{list.layers.size(), surface.distance};
        if (surface.InWorld() && surface.canvas->faceCamera) floating.push_back(placed.layer);
        if (surface.InWorld() && !surface.canvas->givesWay) signs.push_back(placed);
        if (surface.InWorld() && surface.canvas->faceCamera) cards.push_back(placed);
        list.layers.push_back({.inWorld = surface.InWorld(),
                               .depthTested = surface.InWorld() && !surface.canvas->onTop,
                               .toWorld = surface.toWorld,
                               .first = first,
                               .count = list.items.size() - first});
    }
    FadeWhereHidden(list, floating);
    CutSignsBehindCards(list, signs, cards, textInk);
}

}  // namespace engine::ui
