#pragma once

#include "content/kit/Basics.h"
#include "engine/ui/Button.h"

/// Buttons. All give when pressed and, unless they are `silent`, click. Keep them at least 96 units each way.
namespace content::kit {

struct ButtonStyle {
    std::string text;
    std::string icon;  ///< A key under icons/.
    Color color = kGreen;
    bool silent = false;
};

/// A button and its parts. Converts to the button's `Ref`, so a field can take it whole.
struct LabelledButton {
    ui::Button& button;
    ui::Image& face;  ///< Carries the colour.
    ui::Text& label;
    ui::Image& icon;

    operator Ref<ui::Button>() const { return button; }
    operator Parent() const { return button; }
};

/// A glossy slab with text, an icon, or the icon left of the text. About 340x120.
LabelledButton Button(Parent parent, std::string name, const Box& box, const ButtonStyle& style);
/// Green.
LabelledButton ConfirmButton(Parent parent, std::string name, const Box& box, std::string text);
/// Yellow, with a coin.
LabelledButton CoinButton(Parent parent, std::string name, const Box& box, std::string price);
/// Blue, with a play mark.
LabelledButton AdButton(Parent parent, std::string name, const Box& box, std::string text = "Free");
/// Red and round, with a cross.
LabelledButton CloseButton(Parent parent, std::string name, const Box& box);
/// A round icon button in a square box, its text a caption across the lower rim.
LabelledButton RoundButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style);
/// The same on a rounded square, for button bars.
LabelledButton TileButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style);
/// A button with no look of its own, to be filled with cards and pictures.
ui::Button& BareButton(Parent parent, std::string name, const Box& box, bool silent = false);

/// A tab's face is a sliced image that shows one of these two.
Sprite TabSprite(bool selected);
LabelledButton TabButton(Parent parent, std::string name, const Box& box, std::string text, std::string icon = {});

}  // namespace content::kit
