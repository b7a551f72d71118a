/*
 * Builds the settings window with a sound switch, a music switch and a home button. The toggles
 * are handed to the component with no state set or handler connected here, while the home button
 * is connected directly to BackHome.
 */
#include "content/popups/SettingPopup.h"

#include "content/kit/Kit.h"
#include "game/screens/settings/SettingPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

// `key` names the row, its icon and its toggle: "sound" gives "soundToggle". The caption's margins
// clear its neighbours, the icon ending at 32 + 128 = 160 and the toggle reaching 40 + 230 = 270
// from the right.
ui::Toggle& AddSwitchRow(Object& rows, const std::string& key, std::string caption) {
    const ui::Image& row = Well(rows, key, Sized({800, 186}));
    Icon(row, "icon", At(kLeft, {32, 0}, Vec2(128)), key);
    Label(row, "caption", Inset(186, 0, 300, 0), std::move(caption), {.size = 64, .align = ui::Align::Left});
    return Toggle(row, key + "Toggle", At(kRightSide, {-40, 0}, {230, 104}));
}

void BuildSettings(Object& root) {
    const PopupFrame frame = Popup(root, {.title = "Settings", .size = {900, 570}, .ribbon = kTeal});
    auto& popup = root.Add<SettingPopup>();
    popup.closeButton = frame.closeButton;
    Object& rows = Column(frame.body, "switches", Fill(), 22);
    popup.soundToggle = AddSwitchRow(rows, "sound", "Sound");
    popup.musicToggle = AddSwitchRow(rows, "music", "Music");

    const ButtonStyle style{.text = "Home", .icon = "home", .color = kOrange};
    // Added to the window and not to the body, so it stays out of the column of switches.
    ui::Button& home = Button(*frame.popup.window, "btnHome", Around(kBottom, {0, -10}, {340, 120}), style).button;
    home.onPointerUp.Connect(popup, &SettingPopup::BackHome);
    popup.btnHome = home.GetObject();
}

}  // namespace

void RegisterSettingPopup() {
    RegisterPopup<SettingPopup>(BuildSettings);
}

}  // namespace content
