/*
 * Projects one canvas item through its layer's matrix and hands its image or letters to the batch
 * as quads in clip space. The constructor measures the item on the screen first, because its
 * visibility, its covers and the scale of its pictures follow from that. Painting relies on those
 * measures, so it is for items that IsInSight accepts. Each quad goes through AddRect, which sets
 * the texture in the shared _state just before adding it.
 */
#include "host/canvas/ItemPainter.h"

#include "engine/core/App.h"
#include "engine/ui/Canvas.h"
#include "host/canvas/Pictures.h"
#include "host/canvas/TextLayout.h"

namespace host {
namespace {

using namespace engine;

constexpr float kFaintestAlpha = 1 / 255.f;
constexpr float kSmallestEmPixels = 3;
/// A plain rectangle this large, such as a backdrop, leaves the atlas to be drawn without a texture.
constexpr float kPixelsWorthADrawCall = 300 * 300;
/// The outline sits lower than the letters by this share of its thickness, which gives them a lip.
constexpr float kOutlineDrop = 0.25f;
/// Drawings in the world are not rasterised any finer as the camera closes in.
constexpr float kFinestWorldPixelsPerUnit = 2;
/// A sign's word is gone once this share of it lies under a card's line or picture before it: what was left of it would
/// read as part of the card's letters. Beside them, it is only cut where they draw.
constexpr float kWordCutAway = 0.04f;

// The corners go round the rectangle, as the batch's two triangles need. Areas and picture shares
// both use this order, so that corners with the same index belong together.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

// With w at 1, a clip point of (0, 0) on a 1920 by 1080 screen becomes (960, 540).
Vec2 ToPixels(Vec4 clip) {
    return (Vec2(clip) / clip.w + 1.f) * App().screenSize / 2.f;
}

Vec2 PointOf(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}
Vec2 PointOf(const TextureRegion& picture, Vec2 share) {
    return PointOf(Rect{picture.bottomLeft, picture.topRight}, share);
}

}  // namespace

// The origin has w = 1 and the axes w = 0, so the layer's translation is counted once, however far
// ToClip goes along the axes.
ItemPainter::ItemPainter(QuadBatch& batch, Pictures& pictures, const ui::DrawLayer& layer, const Mat4& layerToClip,
                         const ui::DrawItem& item)
    : _batch(batch),
      _pictures(pictures),
      _item(item),
      _cardsBefore(layer.inWorld ? std::span<const ui::Cover>(layer.covers) : std::span<const ui::Cover>()),
      _state{.depthTested = layer.depthTested},
      _origin(layerToClip * Vec4(item.placement.origin, 0, 1)),
      _xAxis(layerToClip * Vec4(item.placement.x, 0, 0)),
      _yAxis(layerToClip * Vec4(item.placement.y, 0, 0)) {
    if (item.color.a < kFaintestAlpha || item.rect.Size().x <= 0 || item.rect.Size().y <= 0) return;
    MeasureOnScreen();
    // This needs _onScreen from the measuring above and the covers that the batch was last given.
    _state.covers = layer.inWorld ? _batch.CoversReaching(_onScreen) : QuadBatch::kNoCovers;
    _pictureScale = layer.inWorld ? std::min(_pixelsPerUnit, kFinestWorldPixelsPerUnit)
                                  : std::max(_pixelsPerUnit, ui::ScreenScale());
}

void ItemPainter::MeasureOnScreen() {
    const Vec2 screen = App().screenSize;
    Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
    int behind = 0;
    for (const Vec2 corner : CornersOf(_item.rect)) {
        const Vec4 clip = ToClip(corner);
        behind += clip.w <= 0;
        covered = {glm::min(covered.min, ToPixels(clip)), glm::max(covered.max, ToPixels(clip))};
    }
    _onScreen = covered;
    if (behind > 0) {
        // Part of it is beside the camera, where it has no size on the screen.
        _onScreen = {{0, 0}, screen};
        _inSight = behind < 4;
        _pixelsPerUnit = kFinestWorldPixelsPerUnit;
        return;
    }

    const Vec4 middle = ToClip(_item.rect.Centre());
    // The geometric mean of both axes at the item's centre: 4 pixels along x and 1 along y make 2.
    _pixelsPerUnit = std::sqrt(Length(ToPixels(middle + _xAxis) - ToPixels(middle)) *
                               Length(ToPixels(middle + _yAxis) - ToPixels(middle)));
    _inSight = _pixelsPerUnit > 0 && covered.Overlaps({{0, 0}, screen});
    if (!_item.clip) return;
    const glm::ivec2 low = glm::round(_item.clip->min), high = glm::round(_item.clip->max);
    _state.scissor = {low, high - low};
    // An empty clip must end here, since one at the origin would give an all-zero scissor, which
    // the batch takes for none.
    _inSight &= low.x < high.x && low.y < high.y && covered.Overlaps(*_item.clip);
}

std::optional<Rect> ItemPainter::PixelsOf(const Rect& area) const {
    Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : CornersOf(area)) {
        const Vec4 clip = ToClip(corner);
        if (clip.w <= 0) return std::nullopt;
        pixels = {glm::min(pixels.min, ToPixels(clip)), glm::max(pixels.max, ToPixels(clip))};
    }
    return pixels;
}

void ItemPainter::AddRect(const Rect& area, const TextureRegion& picture, const Rect& part,
                          const QuadBatch::Paint& paint) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    const auto points = CornersOf(area), shares = CornersOf(part);
    std::array<QuadBatch::Corner, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = {ToClip(points[i]), PointOf(picture, shares[i])};
    _state.texture = picture.texture;
    _batch.Add(_state, paint, corners);
}

void ItemPainter::PaintImage() {
    const ui::ImageLook& look = *_item.image;
    const Vec2 drawingSize = _pictures.SizeOf(look.sprite);
    if (look.sprite && look.border > 0) return PaintSliced(drawingSize);

    Rect area = _item.rect;
    Vec2 stretch = area.Size() / drawingSize;
    if (look.preserveAspect) {
        // A 50 by 50 drawing in a 200 by 100 area stretches by (4, 2); keeping its shape takes 2
        // and a centred 100 by 100 area.
        stretch = Vec2(std::min(stretch.x, stretch.y));
        area = {area.Centre() - drawingSize * stretch / 2.f, area.Centre() + drawingSize * stretch / 2.f};
    }
    TextureRegion picture = _pictures.Get(look.sprite, std::max(stretch.x, stretch.y) * _pictureScale);
    if (!picture.texture) return;
    if (!look.sprite && area.Size().x * area.Size().y * _pixelsPerUnit * _pixelsPerUnit > kPixelsWorthADrawCall)
        picture = {};

    // Area and picture are cut alike: at a fill of 0.25 the left quarter of the picture covers the
    // left quarter of the area, unsquashed.
    const Vec2 kept{look.fill == ui::Fill::Horizontal ? Clamp01(look.fillAmount) : 1, 1};
    AddRect({area.min, PointOf(area, kept)}, picture, {{0, 0}, kept}, {_item.color});
}

void ItemPainter::PaintSliced(Vec2 drawingSize) {
    const ui::ImageLook& look = *_item.image;
    const Rect& area = _item.rect;
    // Borders stop at half the area, or opposite corners would cross. A border of 10 at a border
    // scale of 2 in a square of 30 becomes 15, so its picture is asked for at 1.5 times the scale.
    const float border = std::min({look.border * look.borderScale, area.Size().x / 2, area.Size().y / 2});
    const TextureRegion picture = _pictures.Get(look.sprite, border / look.border * _pictureScale);
    if (!picture.texture) return;

    // In a drawing 40 units wide, a border of 10 puts the picture's inner lines at 0.25 and 0.75.
    const Vec2 share = glm::min(look.border / drawingSize, 0.5f);
    const Vec2 points[] = {area.min, area.min + border, area.max - border, area.max};
    const Vec2 shares[] = {{0, 0}, share, 1.f - share, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            AddRect(cell(points), picture, cell(shares), {_item.color});
        }
    }
}

void ItemPainter::PaintText(const TextLayout& layout) {
    if (layout.size * _pixelsPerUnit < kSmallestEmPixels) return;
    const ui::TextLook& look = *_item.text;
    const std::vector<float> wordsLeft = WordsLeft(layout);
    // All outlines go under all letters. They fade sooner, or they would darken the letters from behind.
    if (look.outline > 0) {
        const float fade = _item.color.a * _item.color.a;
        PaintLetters(layout, look.outline, {0, -look.outline * kOutlineDrop},
                     look.outlineColor.WithAlpha(look.outlineColor.a * fade), wordsLeft);
    }
    PaintLetters(layout, 0, {0, 0}, std::nullopt, wordsLeft);
}

std::vector<float> ItemPainter::WordsLeft(const TextLayout& layout) const {
    if (_cardsBefore.empty()) return {};
    const std::vector<Rect> words = WordInks(layout);
    std::vector<float> left(words.size(), 1.f);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<Rect> pixels = PixelsOf({_item.rect.min + words[i].min, _item.rect.min + words[i].max});
        // Partly behind the camera, the word has no bounds to test and stays whole.
        if (!pixels) continue;
        for (const ui::Cover& cover : _cardsBefore) left[i] *= cover.LeavesWhole(*pixels, kWordCutAway);
    }
    return left;
}

void ItemPainter::PaintLetters(const TextLayout& layout, float thickness, Vec2 offset, std::optional<Color> color,
                               std::span<const float> wordsLeft) {
    // The edge fades over one pixel, and has to end where the field does.
    const float halfPixel = std::min(0.5f / (layout.size * _pixelsPerUnit), Typeface::kSpread / 2);
    const float reach = std::min(thickness + halfPixel, Typeface::kSpread);
    // The field falls from 1 to 0 across twice the spread, so this gain squeezes the fade into
    // twice halfPixel. At 20 pixels to an em, with halfPixel not capped, that is 0.05 ems, or one
    // pixel.
    QuadBatch::Paint paint{.gain = Typeface::kSpread / halfPixel};
    const float unused = Typeface::kSpread - reach;
    // Puts the result at 0 exactly reach outside the edge and, when reach is not capped, at one
    // half thickness outside it.
    paint.bias = -paint.gain * unused / (2 * Typeface::kSpread);

    for (const TextLayout::Letter& letter : layout.letters) {
        const Rect& ink = letter.glyph->ink;
        const Vec2 pen = _item.rect.min + letter.pen + offset * layout.size;
        // The field extends a spread beyond the ink, and the quad only reach, so the rest is
        // trimmed from the picture too. An ink 0.6 wide with a spread of 0.2 and 0.1 unused would
        // trim 0.1 from each side.
        const Vec2 margin = unused / (ink.Size() + 2 * Typeface::kSpread);
        paint.color = color.value_or(letter.color ? *letter.color * kWhite.WithAlpha(_item.color.a) : _item.color);
        if (!wordsLeft.empty()) {
            const float left = wordsLeft[letter.word];
            // Squared for outlines, as in PaintText, so that they go before the letters.
            paint.color.a *= thickness > 0 ? left * left : left;
            if (paint.color.a < kFaintestAlpha) continue;
        }
        AddRect({pen + (ink.min - reach) * layout.size, pen + (ink.max + reach) * layout.size},
                _pictures.Get(*letter.glyph), {margin, 1.f - margin}, paint);
    }
}

}  // namespace host
