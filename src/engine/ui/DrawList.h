#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

/// What the host draws of the UI. Everything is y up.
namespace engine::ui {

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
};

/// Which part of an image `fillAmount` keeps: all of it, or that share from the left.
enum class Fill { None, Horizontal };

struct ImageLook {
    Sprite sprite;  ///< With none, a plain rectangle.
    /// Above zero the sprite is sliced in nine: this much of each edge, in the drawing's own units, does not stretch.
    float border = 0;
    /// Canvas units to one unit of a sliced drawing. Borders that would not fit the rectangle shrink, in proportion.
    float borderScale = 1;
    bool preserveAspect = false;  ///< Fitted into the middle of its rectangle instead of stretched.
    Fill fill = Fill::None;       ///< Not for sliced images.
    float fillAmount = 1;
};

enum class Align { Left, Centre, Right };

/// Text is centred between the top and the bottom of its rectangle.
struct TextLook {
    std::string text;  ///< UTF-8, with line breaks and <color=#rrggbb>...</color> tags.
    float size = 44;   ///< Of the em, in canvas units. Text that overflows its rectangle is shrunk until it fits.
    Align align = Align::Centre;
    bool wrap = false;
    float outline = 0.1f;  ///< Thickness as a share of the size.
    Color outlineColor = Color::Hex(0x1b1740);
};

/// One image or one text. The looks belong to their components and are good until the next engine step.
struct DrawItem {
    const ImageLook* image = nullptr;
    const TextLook* text = nullptr;
    Rect rect;         ///< In the item's own canvas units.
    Affine placement;  ///< From those to its layer's space.
    Color color;       ///< Multiplies a sprite; the colour of untagged letters. Its alpha also fades outline and tags.
    std::optional<Rect> clip;  ///< In pixels; screen layers only.
};

/// An area of the screen that the world's canvases fade away under, so that no text shows half behind a control.
struct Cover {
    Rect area;           ///< In pixels.
    float feather = 0;   ///< Pixels beyond the area over which they come back in full.
    float strength = 1;  ///< 0 leaves them be, 1 hides them over the whole area.

    /// The area and that share of the feather around it.
    Rect Reach(float featherShare = 1) const {
        return {area.min - feather * featherShare, area.max + feather * featherShare};
    }
    /// What it leaves of something over `pixels` that fades as a whole, and is gone once `shareGone` of it lies under
    /// the area.
    float LeavesWhole(const Rect& pixels, float shareGone) const;
};

/// One canvas. A screen layer's space is pixels from the bottom left; a world layer's is the z = 0 plane of `toWorld`.
struct DrawLayer {
    bool inWorld = false;
    bool depthTested = false;  ///< Hidden by what stands before it. No layer writes depth.
    Mat4 toWorld{1};
    size_t first = 0;  ///< Its items, back to front.
    size_t count = 0;
    /// Besides the list's, for a world canvas that does not give way: the cards facing the camera that stand before
    /// it, so that their letters are never drawn over its own. A word of its own that they cut into goes as a whole.
    std::vector<Cover> covers;
};

struct DrawList {
    std::vector<DrawLayer> layers;  ///< Back to front; world layers, seen by the main camera, come first.
    std::vector<DrawItem> items;
    std::vector<Cover> covers;  ///< For the world layers alone.
};

/// Where the letters of an item's text fall, in its own canvas units, outline included; none when it shows no letter.
using TextInk = std::function<std::optional<Rect>(const DrawItem&)>;

/// Replaces the contents of `list` with the UI as it stands. Without `textInk`, a line's letters are taken to be about
/// as wide as letters are on average.
void BuildDrawList(DrawList& list, const TextInk& textInk = {});

}  // namespace engine::ui
