/*
 * Builds the kinds of button from the same parts: BareButton gives the press and the click,
 * art::Paint puts a face on the same object, and an icon and a label become its children. Letter
 * sets these side by side on a slab, IconButton sets the caption below the icon, and the other
 * functions choose a style and pass it on. Measures follow from the height of the box, or from
 * kUsualHeight if the box stretches with its parent.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Art.h"

namespace content::kit {
namespace {

constexpr float kUsualHeight = 120;
constexpr float kLip = 8;  ///< A slab's face lies this far above the middle of its box.

/// The icon and text of a slab.
LabelledButton Letter(ui::Button& button, ui::Image& face, float height, const ButtonStyle& style) {
    // At a height of 120 the icon is 74.4 wide and starts at 19.2, so the text starts at 97.6. The
    // side margin stops growing at 24, which it reaches at a height of 150.
    const float iconSize = height * 0.62f;
    const float side = std::min(24.f, height * 0.16f);
    const Box iconBox =
        style.text.empty() ? At(kCentre, {0, kLip}, Vec2(iconSize)) : At(kLeft, {side, kLip}, Vec2(iconSize));
    const float textLeft = style.icon.empty() ? side : side + iconSize + 4;
    // Made even when the style names no icon, because LabelledButton holds references and needs an
    // image to refer to.
    ui::Image& icon = Icon(button, "icon", iconBox, style.icon);
    // The lower margin is 2 * kLip larger than the upper one, which lifts the text by kLip, level
    // with the icon.
    ui::Text& label = Label(button, "label", Inset(textLeft, 8, side, 8 + 2 * kLip), style.text,
                            {.size = std::min(kLargeSize, height * 0.44f)});
    return {button, face, label, icon};
}

LabelledButton IconButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style,
                          const art::Drawing& drawing) {
    const float height = art::HeightOf(box, kUsualHeight);
    ui::Button& button = BareButton(parent, std::move(name), box, style.silent);
    ui::Image& face = art::Paint(button.GetObject(), drawing, style.color);
    // A caption takes room at the bottom, so the icon moves up further with one: 9.6 units instead
    // of 4.8 at a height of 120.
    const float lift = height * (style.text.empty() ? 0.04f : 0.08f);
    ui::Image& icon = Icon(button, "icon", At(kCentre, {0, lift}, Vec2(height * 0.64f)), style.icon);
    // Small buttons keep a readable caption: a height of 96 would give 23, which is raised to 26.
    // std::clamp requires kBodySize to be no less than that.
    const float captionSize = std::clamp(height * 0.24f, 26.f, kBodySize);
    // The box is wider than a square button, 138 on one of 120, so a caption may run over both
    // sides.
    const Box caption = Around(kBottom, {0, height * 0.12f}, {height * 1.15f, captionSize * 1.4f});
    return {button, face, Label(button, "label", caption, style.text, {.size = captionSize}), icon};
}

}  // namespace

ui::Button& BareButton(Parent parent, std::string name, const Box& box, bool silent) {
    Object& object = Node(parent, std::move(name), box);
    auto& button = object.Add<ui::Button>();
    if (!silent) art::AddClickSound(object);
    return button;
}

LabelledButton Button(Parent parent, std::string name, const Box& box, const ButtonStyle& style) {
    ui::Button& button = BareButton(parent, std::move(name), box, style.silent);
    // Painted before Letter runs, so that the gloss, itself a child, lies under the icon and the
    // text.
    ui::Image& face = art::Paint(button.GetObject(), art::kButton, style.color);
    return Letter(button, face, art::HeightOf(box, kUsualHeight), style);
}

LabelledButton ConfirmButton(Parent parent, std::string name, const Box& box, std::string text) {
    return Button(parent, std::move(name), box, {.text = std::move(text)});
}

LabelledButton CoinButton(Parent parent, std::string name, const Box& box, std::string price) {
    // The game fills the price in later, so the coin keeps to the left even while there is no text.
    LabelledButton made = Button(parent, std::move(name), box, {.text = "0", .icon = "coin", .color = kYellow});
    // Letter has placed the icon by now, and changing the text does not move it. The "0" served
    // that choice alone and is replaced even by an empty price.
    made.label.text = std::move(price);
    return made;
}

LabelledButton AdButton(Parent parent, std::string name, const Box& box, std::string text) {
    return Button(parent, std::move(name), box, {.text = std::move(text), .icon = "ad", .color = kBlue});
}

LabelledButton CloseButton(Parent parent, std::string name, const Box& box) {
    return RoundButton(parent, std::move(name), box, {.icon = "close", .color = kRed});
}

LabelledButton RoundButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style) {
    return IconButton(parent, std::move(name), box, style, art::kRound);
}

LabelledButton TileButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style) {
    return IconButton(parent, std::move(name), box, style, art::kButton);
}

Sprite TabSprite(bool selected) {
    return Sprite(selected ? "kit/tab_selected" : "kit/tab");
}

LabelledButton TabButton(Parent parent, std::string name, const Box& box, std::string text, std::string icon) {
    LabelledButton made =
        Button(parent, std::move(name), box, {.text = std::move(text), .icon = std::move(icon), .color = kWhite});
    // Only the sprite changes: the border and the gloss of art::kButton stay, so the tab drawings
    // have to suit them.
    made.face.sprite = TabSprite(false);
    return made;
}

}  // namespace content::kit
