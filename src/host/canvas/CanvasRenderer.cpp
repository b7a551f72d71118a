#include "host/canvas/CanvasRenderer.h"

#include <span>

#include "engine/core/App.h"
#include "host/canvas/ItemPainter.h"

namespace host {
namespace {

using namespace engine;

constexpr int kFramesToKeepLayouts = 300;

bool SameLayout(const ui::TextLook& a, const ui::TextLook& b) {
    const auto shape = [](const ui::TextLook& look) {
        return std::tie(look.text, look.size, look.align, look.wrap, look.outline);
    };
    return shape(a) == shape(b);
}

}  // namespace

CanvasRenderer::CanvasRenderer(SceneRenderer& scene, const std::string& typefaceFile)
    : _typeface(typefaceFile), _pictures(scene) {
    // Drivers compile a shader anew for each state that it is drawn in. These empty quads have that done in the first
    // frames, rather than as the first popup opens.
    const unsigned atlas = _pictures.Get(Sprite(), 1).texture;
    _screen.Add({.texture = 0}, {}, {});
    for (const bool depthTested : {false, true}) {
        for (const int covers : {QuadBatch::kNoCovers, 0}) _world.Add({atlas, depthTested, {}, covers}, {}, {});
    }
}

void CanvasRenderer::Prepare(const std::optional<Mat4>& viewProjection, Pace pace, ScreenCanvases screenCanvases) {
    if (++_frame % kFramesToKeepLayouts == 0) {
        std::erase_if(_texts, [&](const auto& entry) { return entry.second.lastUse < _frame - kFramesToKeepLayouts; });
    }
    ui::BuildDrawList(_list, [this](const ui::DrawItem& item) -> std::optional<Rect> {
        const std::optional<Rect> ink = InkOf(LayoutOf(item), item.text->outline);
        if (!ink) return std::nullopt;
        return Rect{item.rect.min + ink->min, item.rect.min + ink->max};
    });
    _pictures.BeginFrame(pace);

    // The screen comes first, so that it is first to get the frame's time for new pictures.
    const Mat4 pixelsToClip = Compose({-1, -1, 0}, kNoRotation, Vec3(2.f / App().screenSize, 1));
    for (const ui::DrawLayer& layer : _list.layers) {
        if (!layer.inWorld && screenCanvases == ScreenCanvases::Draw) Paint(layer, pixelsToClip, _screen);
    }
    for (const ui::DrawLayer& layer : _list.layers) {
        if (!layer.inWorld || !viewProjection) continue;
        if (layer.covers.empty()) {
            _world.SetCovers(_list.covers);
        } else {
            // The screen's controls first, as they matter most when there are more covers than can be drawn.
            std::vector<ui::Cover> covers = _list.covers;
            covers.insert(covers.end(), layer.covers.begin(), layer.covers.end());
            _world.SetCovers(covers);
        }
        Paint(layer, *viewProjection * layer.toWorld, _world);
    }
}

void CanvasRenderer::Paint(const ui::DrawLayer& layer, const Mat4& layerToClip, QuadBatch& batch) {
    for (const ui::DrawItem& item : std::span(_list.items).subspan(layer.first, layer.count)) {
        ItemPainter painter(batch, _pictures, layer, layerToClip, item);
        if (!painter.IsInSight()) continue;
        if (item.image) painter.PaintImage();
        if (item.text) painter.PaintText(LayoutOf(item));
    }
}

const TextLayout& CanvasRenderer::LayoutOf(const ui::DrawItem& item) {
    CachedText& cached = _texts[item.text];
    const Vec2 box = item.rect.Size();
    if (cached.box != box || !SameLayout(cached.look, *item.text)) {
        cached = {*item.text, box, LayOutText(*item.text, box, _typeface)};
    }
    cached.lastUse = _frame;
    return cached.layout;
}

}  // namespace host
