#pragma once

#include "content/kit/Placement.h"
#include "content/kit/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

/// Pieces that are only looked at. Later children are drawn over earlier ones.
namespace content::kit {

/// An object, or the object of a component.
struct Parent {
    Parent(Object& of) : object(of) {}
    Parent(const Component& of) : object(of.GetObject()) {}

    Object& object;
};

/// An empty rectangle.
Object& Node(Parent parent, std::string name, const Box& box = Fill());
/// These line up their active children, which are given `Sized` boxes. A grid fills row by row.
Object& Row(Parent parent, std::string name, const Box& box, float spacing = 24, Vec2 alignment = kCentre);
Object& Column(Parent parent, std::string name, const Box& box, float spacing = 24, Vec2 alignment = kCentre);
Object& Grid(Parent parent, std::string name, const Box& box, int columns, Vec2 spacing = Vec2(20));

/// The drawing assets/sprites/icons/<key>.svg.
Sprite IconSprite(const std::string& key);
/// A sprite in its own proportions; it may be left empty, for the game to set.
ui::Image& Picture(Parent parent, std::string name, const Box& box, Sprite sprite = {}, Color tint = kWhite);
ui::Image& Icon(Parent parent, std::string name, const Box& box, const std::string& key);
/// A plain rectangle of colour.
ui::Image& Solid(Parent parent, std::string name, const Box& box, Color color);

// Rounded shapes of any size, whose `color` the game may change.

/// A large outlined slab with a darker lip.
ui::Image& Panel(Parent parent, std::string name, const Box& box, Color color = kPanel);
/// A small one: a cell, a tile, a tag.
ui::Image& Card(Parent parent, std::string name, const Box& box, Color color = kCard);
/// A dark hollow in a panel, for a list or a preview.
ui::Image& Well(Parent parent, std::string name, const Box& box);
/// A flat shape with round ends, by default dark and see-through: the ground for a counter or a hint.
ui::Image& Plate(Parent parent, std::string name, const Box& box, Color color = kInk.WithAlpha(0.6f));
/// A bright rim around a card, for the chosen one.
ui::Image& Highlight(Parent parent, std::string name, const Box& box = Fill(-8), Color color = kGoldText);
ui::Image& Disc(Parent parent, std::string name, const Box& box, Color color);
/// Slowly turning rays of light, to go behind a prize.
ui::Image& Rays(Parent parent, std::string name, const Box& box, Color color = kGoldText);

struct LabelStyle {
    float size = kBodySize;
    Color color = kWhite;
    ui::Align align = ui::Align::Centre;
    bool wrap = false;
};
/// Outlined text, which shrinks to fit its box.
ui::Text& Label(Parent parent, std::string name, const Box& box, std::string text, const LabelStyle& style = {});
/// A heading on a ribbon, about 130 high.
ui::Text& Title(Parent parent, std::string name, const Box& box, std::string text, Color color = kOrange);

struct Tag {
    Object& root;
    ui::Image& icon;
    ui::Text& label;
};
/// A number on a plate with an icon at its left end. `name` is the label's; `box` is about 300x80.
Tag PriceTag(Parent parent, std::string name, const Box& box, std::string text, const std::string& icon = "coin");

}  // namespace content::kit
