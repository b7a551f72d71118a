/*
 * Puts a Drawing on an object as image components, and gives selectable objects their click sound.
 */
#include "content/kit/Art.h"

#include "game/screens/common/ButtonClickSound.h"

namespace content::kit::art {

ui::Image& Paint(Object& object, const Drawing& drawing, Color color) {
    ui::ImageLook look{.sprite = Sprite(drawing.key), .border = drawing.border, .borderScale = drawing.borderScale};
    auto& image = object.Add<ui::Image>(look, color);
    if (drawing.gloss) {
        // Only the sprite is swapped, so the gloss is sliced by the same border and scale as the
        // drawing beneath it.
        look.sprite = Sprite(drawing.gloss);
        object.AddChild("gloss").Add<ui::Image>(look);
    }
    return image;
}

void AddClickSound(Object& selectable) {
    selectable.Add<game::ButtonClickSound>().sound = AudioClip("click");
}

}  // namespace content::kit::art
