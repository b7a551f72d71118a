/*
 * Makes the visible pieces of a screen, all of them starting from Node, which adds a named child
 * with a rectangle. Rounded shapes then go through art::Paint, free pictures through Picture, and
 * rows, columns and grids through Lineup. What comes back is the new component or object, so a
 * caller can go on to change it or use it as a parent.
 */
#include "content/kit/Basics.h"

#include "content/kit/Art.h"
#include "engine/async/Tween.h"

namespace content::kit {
namespace {

// Settings that a caller leaves out keep the defaults of LayoutSettings; Row and Grid rely on that
// for their axis.
Object& Lineup(Parent parent, std::string name, const Box& box, const ui::LayoutSettings& settings) {
    return Node(parent, std::move(name), box).Add<ui::LayoutGroup>(settings).GetObject();
}

}  // namespace

Object& Node(Parent parent, std::string name, const Box& box) {
    return parent.object.AddChild(std::move(name)).Add<ui::RectTransform>(box).GetObject();
}

Object& Row(Parent parent, std::string name, const Box& box, float spacing, Vec2 alignment) {
    return Lineup(parent, std::move(name), box, {.spacing = Vec2(spacing), .alignment = alignment});
}

Object& Column(Parent parent, std::string name, const Box& box, float spacing, Vec2 alignment) {
    return Lineup(parent, std::move(name), box,
                  {.axis = ui::Axis::Vertical, .spacing = Vec2(spacing), .alignment = alignment});
}

Object& Grid(Parent parent, std::string name, const Box& box, int columns, Vec2 spacing) {
    return Lineup(parent, std::move(name), box, {.spacing = spacing, .perLine = columns});
}

// An empty key gives an empty sprite and not the bare path "icons/". Buttons without an icon
// depend on this, as they still create the image.
Sprite IconSprite(const std::string& key) {
    return key.empty() ? Sprite() : Sprite("icons/" + key);
}

ui::Image& Picture(Parent parent, std::string name, const Box& box, Sprite sprite, Color tint) {
    const ui::ImageLook look{.sprite = std::move(sprite), .preserveAspect = true};
    return Node(parent, std::move(name), box).Add<ui::Image>(look, tint);
}

ui::Image& Icon(Parent parent, std::string name, const Box& box, const std::string& key) {
    return Picture(parent, std::move(name), box, IconSprite(key));
}

ui::Image& Solid(Parent parent, std::string name, const Box& box, Color color) {
    auto& image = Node(parent, std::move(name), box).Add<ui::Image>(ui::ImageLook{}, color);
    // Picture also makes images without a sprite, for the game to fill in; this flag is what sets
    // a plain rectangle apart from those.
    image.solid = true;
    return image;
}

ui::Image& Panel(Parent parent, std::string name, const Box& box, Color color) {
    return art::Paint(Node(parent, std::move(name), box), art::kPanel, color);
}

ui::Image& Card(Parent parent, std::string name, const Box& box, Color color) {
    return art::Paint(Node(parent, std::move(name), box), art::kCard, color);
}

ui::Image& Well(Parent parent, std::string name, const Box& box) {
    return art::Paint(Node(parent, std::move(name), box), art::kWell);
}

ui::Image& Plate(Parent parent, std::string name, const Box& box, Color color) {
    return art::Paint(Node(parent, std::move(name), box), art::kPlate, color);
}

ui::Image& Highlight(Parent parent, std::string name, const Box& box, Color color) {
    return art::Paint(Node(parent, std::move(name), box), art::kHighlight, color);
}

ui::Image& Disc(Parent parent, std::string name, const Box& box, Color color) {
    return art::Paint(Node(parent, std::move(name), box), art::kDisc, color);
}

ui::Image& Rays(Parent parent, std::string name, const Box& box, Color color) {
    constexpr float kTurnSeconds = 16;
    // An object turns about its pivot, so the pivot is moved to the middle without moving the box.
    // A 600 square placed with At(kTop, {0, 0}, ...) gets the position (0, -300); with its old
    // pivot it would swing around its top edge.
    Object& rays = Node(parent, std::move(name), art::Centred(box));
    // One turn in 16 seconds is 22.5 degrees a second. Linear easing keeps that speed where one
    // turn joins the next, and an unscaled tween does not follow the game's time scale.
    tween::Spin(rays, {0, 0, -360}, kTurnSeconds).Eased(Ease::Linear).Looped().Unscaled();
    return art::Paint(rays, art::kRays, color);
}

ui::Text& Label(Parent parent, std::string name, const Box& box, std::string text, const LabelStyle& style) {
    const ui::TextLook look{.text = std::move(text), .size = style.size, .align = style.align, .wrap = style.wrap};
    return Node(parent, std::move(name), box).Add<ui::Text>(look, style.color);
}

ui::Text& Title(Parent parent, std::string name, const Box& box, std::string text, Color color) {
    // The ribbon gets a longer name, so that the plain one is left for the text, which is what a
    // field will hold.
    const ui::Image& ribbon = art::Paint(Node(parent, name + "Ribbon", box), art::kRibbon, color);
    // The margin is 28 larger below than above, which lifts the text 14 units above the middle of
    // the box.
    return Label(ribbon, std::move(name), Inset(60, 10, 60, 38), std::move(text), {.size = kTitleSize});
}

Tag PriceTag(Parent parent, std::string name, const Box& box, std::string text, const std::string& icon) {
    // Everything scales with the height. At 80 the icon is 96 wide with its middle 32 from the
    // left edge, so it sticks out 16 units and ends at 80, just where the text begins.
    const float height = art::HeightOf(box, 80);
    Object& root = Plate(parent, name + "Tag", box).GetObject();
    return {
        root, Icon(root, "icon", Around(kLeft, {height * 0.4f, 0}, Vec2(height * 1.2f)), icon),
        Label(root, std::move(name), Inset(height, 4, height * 0.3f, 4), std::move(text), {.size = height * 0.62f})};
}

}  // namespace content::kit
