#pragma once

#include <span>
#include <vector>

#include "engine/ui/DrawList.h"
#include "host/canvas/QuadBatch.h"

namespace host {

class Pictures;
struct TextLayout;

/// Turns one item of a canvas into quads.
class ItemPainter {
public:
    ItemPainter(QuadBatch& batch, Pictures& pictures, const engine::ui::DrawLayer& layer,
                const engine::Mat4& layerToClip, const engine::ui::DrawItem& item);

    /// False when it is clear, off the screen or clipped away.
    bool IsInSight() const { return _inSight; }

    void PaintImage();
    void PaintText(const TextLayout& layout);

private:
    engine::Vec4 ToClip(engine::Vec2 point) const { return _origin + _xAxis * point.x + _yAxis * point.y; }
    void MeasureOnScreen();
    /// Draws the `part` (0 to 1) of a picture over `area`.
    void AddRect(const engine::Rect& area, const TextureRegion& picture, const engine::Rect& part,
                 const QuadBatch::Paint& paint);
    void PaintSliced(engine::Vec2 drawingSize);
    /// The pixels that a rectangle of the item's covers; none when part of it lies beside or behind the camera.
    std::optional<engine::Rect> PixelsOf(const engine::Rect& area) const;
    /// What the cards before a sign leave of each of its words, by the word's number; empty when nothing stands before
    /// it. A word fades as a whole, so that no half of one is left beside a card's letters as if it were theirs.
    std::vector<float> WordsLeft(const TextLayout& layout) const;
    /// Draws the letters thickened by `thickness` ems; without `color`, each in its own.
    void PaintLetters(const TextLayout& layout, float thickness, engine::Vec2 offset,
                      std::optional<engine::Color> color, std::span<const float> wordsLeft);

    QuadBatch& _batch;
    Pictures& _pictures;
    const engine::ui::DrawItem& _item;
    std::span<const engine::ui::Cover> _cardsBefore;  ///< Of a sign in the world.
    QuadBatch::State _state;
    engine::Vec4 _origin, _xAxis, _yAxis;  ///< The item's plane in clip space.
    engine::Rect _onScreen;                ///< The pixels that it may cover.
    float _pixelsPerUnit = 0;
    float _pictureScale = 0;  ///< The same, but steady while a screen's item springs open.
    bool _inSight = false;
};

}  // namespace host
