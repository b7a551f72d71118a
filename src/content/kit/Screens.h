#pragma once

#include "content/kit/Basics.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Popup.h"

/// The roots that the other pieces go on.
namespace content::kit {

/// Makes `object` a screen canvas. Popups sort from 3277 up.
ui::Canvas& ScreenCanvas(Object& object, int sortingOrder = 0);

struct WorldCanvasStyle {
    Vec2 size{400, 200};     ///< Canvas units.
    float width = 8;         ///< World units.
    float range = 120;       ///< It has faded out at this distance from the camera.
    bool faceCamera = true;  ///< Otherwise it reads rightly when seen along its object's forward direction.
    bool onTop = false;
    bool onSeenThrough = false;  ///< As `ui::CanvasSettings::onSeenThrough`.
};
/// A canvas in the scene, centred on a local position of its parent.
ui::Canvas& WorldCanvas(Parent parent, std::string name, Vec3 position, const WorldCanvasStyle& style = {});
/// For buttons offered in the world: it follows its place, but stays on the screen and at screen scale while active.
ui::Canvas& PinnedCanvas(Parent parent, std::string name, Vec3 position, Vec2 size = {340, 130});
/// A world canvas with one text on a card, or on nothing when `color` is `kClear`.
ui::Text& Sign(Parent parent, std::string name, Vec3 position, std::string text, Color color = kPanel,
               const WorldCanvasStyle& style = {.size = {400, 140}});

struct PopupStyle {
    std::string title;
    /// Of the panel: at most 1480x840. One wider than 1120 moves right as far as the medium rectangle needs.
    Vec2 size{1000, 700};
    Color color = kPanel;
    Color ribbon = kOrange;
    bool closeButton = true;
    bool showsMediumRectangle = true;  ///< When false the panel stays centred, and may be up to 1780 wide.
};

struct PopupFrame {
    ui::Popup& popup;
    Object& body;  ///< The room inside the panel: `size` less 80 across and 140 down.
    ui::Text& title;
    Ref<ui::Button> closeButton;  ///< The popup's own component wires it.
};
/// Makes the root of a template a popup: dimmed backdrop, panel, title ribbon and close button, clear of the ads.
PopupFrame Popup(Object& root, const PopupStyle& style);
/// Makes it a popup with nothing in it; add the children to `*popup.window`, which fills the screen. One that does not
/// block, such as a toast, has no backdrop either.
ui::Popup& BarePopup(Object& root, bool blocksInput = true);

/// Registers the template of the game's popup class `T`.
template <class T>
void RegisterPopup(std::function<void(Object& root)> builder) {
    RegisterPrefab(std::string("Popup/") + T::kName, std::move(builder));
}

}  // namespace content::kit
