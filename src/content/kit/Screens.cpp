/*
 * Builds the root objects that screens, world signs and popups hang from. `ScreenCanvas`,
 * `WorldCanvas` and `PinnedCanvas` each put a `ui::Canvas` on an object, and the larger pieces are
 * layered on those: `Sign` uses a world canvas, and `Popup` starts from `BarePopup`, which starts
 * from `ScreenCanvas`. The references returned point into the object tree, so a caller goes on
 * filling the same objects after the call.
 */
#include "content/kit/Screens.h"

#include "content/kit/Buttons.h"
#include "game/screens/common/BillboardUI.h"

namespace content::kit {
namespace {

constexpr float kPanelLift = 30;  ///< Keeps the tallest panel above the banner.
constexpr float kRectangleGap = 40;
constexpr float kWidestScreen = 2520;
constexpr float kTitleHeight = 140;
constexpr float kCloseSize = 116;

/// A wide panel stands right of the medium rectangle on the narrowest screen, and is centred again on the widest.
Box PanelBox(const PopupStyle& style) {
    // On the narrowest screen a centred panel leaves (narrowest - width) / 2 at its left. `needed`
    // is what that margin lacks to hold the rectangle and the gap. It is negative for a narrow
    // panel, so it is clamped to 0 and the panel stays centred.
    const float narrowest = ui::kDesignSize.x;
    const float needed = kMediumRectangleSize.x + kRectangleGap - (narrowest - style.size.x) / 2;
    const float shift = style.showsMediumRectangle ? std::max(0.f, needed) : 0;
    // The offset from the centre shrinks in a straight line as the screen widens. With a shift of
    // 100 the panel stands 100 right of centre on the narrowest screen, 50 halfway to 2520, and 0
    // at 2520. The design width must stay below `kWidestScreen`, as their difference is the
    // divisor.
    const float anchor = 0.5f - shift / (kWidestScreen - narrowest);
    return Around({anchor, 0.5f}, {(0.5f - anchor) * narrowest + shift, kPanelLift}, style.size);
}

}  // namespace

ui::Canvas& ScreenCanvas(Object& object, int sortingOrder) {
    object.layer = kUiLayer;
    return object.Add<ui::Canvas>(ui::CanvasSettings{.sortingOrder = sortingOrder});
}

ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec3 position, const WorldCanvasStyle& style) {
    // `unitSize` is the world length of one canvas unit and comes from the width alone, so the
    // height follows in proportion. The default style gives 8 / 400 = 0.02, which makes 200 canvas
    // units 4 world units high.
    const ui::CanvasSettings settings{.mode = ui::CanvasMode::World,
                                      .size = style.size,
                                      .unitSize = style.width / style.size.x,
                                      .faceCamera = style.faceCamera,
                                      .onTop = style.onTop,
                                      .range = style.range,
                                      .onSeenThrough = style.onSeenThrough};
    Object& object = parent.object.AddChild(std::move(name), position);
    ui::Canvas& canvas = object.Add<ui::Canvas>(settings);
    if (style.faceCamera) object.Add<game::BillboardUI>();
    return canvas;
}

ui::Canvas& PinnedCanvas(Parent parent, std::string name, Vec3 position, Vec2 size) {
    const ui::CanvasSettings settings{.mode = ui::CanvasMode::Pinned, .size = size};
    return parent.object.AddChild(std::move(name), position).Add<ui::Canvas>(settings);
}

ui::Text& Sign(Parent parent, std::string name, Vec3 position, std::string text, Color color,
               const WorldCanvasStyle& style) {
    // The canvas name is put together before `name` is moved into the label below.
    const ui::Canvas& canvas = WorldCanvas(parent, name + "Canvas", position, style);
    if (color.a > 0) Card(canvas, "card", Fill(), color);
    const Box box = color.a > 0 ? Inset(22, 12, 22, 20) : Fill();
    return Label(canvas, std::move(name), box, std::move(text), {.size = style.size.y * 0.55f, .wrap = true});
}

ui::Popup& BarePopup(Object& root, bool blocksInput) {
    ScreenCanvas(root, ui::Popup::kMaxSortingOrder);
    auto& popup = root.Add<ui::Popup>();
    popup.blocksInput = blocksInput;
    if (blocksInput) Solid(root, "backdrop", Fill(), Color::Hex(0x0d0a28, 0.68f));
    popup.window = Node(root, "window");
    return popup;
}

PopupFrame Popup(Object& root, const PopupStyle& style) {
    ui::Popup& popup = BarePopup(root);
    Object& window = *popup.window;
    // `BarePopup` made the window for the whole screen. Narrowing it to the panel here makes the
    // boxes of the panel, body, title and close button relative to the panel.
    window.Require<ui::RectTransform>().Set(PanelBox(style));
    Panel(window, "panel", Fill(), style.color);
    Object& body = Node(window, "body", Inset(40, 90, 40, 50));
    // The ribbon is centred, so a close button's width is kept free at both ends. A panel 900 wide
    // gets a ribbon of 900 - 232 = 668, and one of 1000 reaches the 760 limit.
    const float ribbonWidth = std::min(style.size.x - 2 * kCloseSize, 760.f);
    ui::Text& title =
        Title(window, "title", Around(kTop, {0, -6}, {ribbonWidth, kTitleHeight}), style.title, style.ribbon);
    PopupFrame frame{popup, body, title};
    // Without a close button `frame.closeButton` keeps its empty default, so a builder that turns
    // the button off has nothing to wire from it.
    if (style.closeButton) {
        frame.closeButton = CloseButton(window, "closeButton", Around(kTopRight, {-30, -22}, Vec2(kCloseSize))).button;
    }
    return frame;
}

}  // namespace content::kit
