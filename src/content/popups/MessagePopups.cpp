/*
 * Builds the toast, a bare plate with one line of text, and the warning, a framed question with
 * two buttons. Each builder creates the window first, then adds the component and fills its fields
 * with the widgets. The texts start empty, and the warning's buttons are handed over without being
 * connected here.
 */
#include "content/popups/MessagePopups.h"

#include "content/kit/Kit.h"
#include "content/popups/Wallet.h"
#include "game/screens/toast/ToastPopup.h"
#include "game/screens/warning/WarningPopup.h"

namespace content {
namespace {

using namespace game;

void BuildToast(Object& root) {
    const ui::Popup& popup = kit::BarePopup(root, false);
    auto& plate = kit::Plate(*popup.window, "plate", kit::Around(kit::kCentre, {0, 200}, {1080, 120}),
                             kit::kInk.WithAlpha(0.88f));
    auto& toast = root.Add<ToastPopup>();
    // Sits inside the plate with margins, so a long message has 1080 - 2 * 50 = 980 units of
    // width.
    toast.textContent = kit::Label(plate, "textContent", kit::Inset(50, 12, 50, 12), "", {.size = kit::kLargeSize});
    toast.staySeconds = 1.8f;
}

void BuildWarning(Object& root) {
    const kit::PopupFrame frame = kit::Popup(root, {.title = "Unlock", .size = {980, 680}});
    auto& popup = root.Add<WarningPopup>();
    popup.closeButton = frame.closeButton;
    popup.soundOpen = AudioClip("popup_open");

    kit::Rays(frame.body, "rays", kit::Around(kit::kTop, {0, -125}, {340, 340}));
    kit::Icon(frame.body, "icon", kit::Around(kit::kTop, {0, -125}, {210, 210}), "lock");
    // Wraps, as the strip is 120 high and text of size 52 fits about two lines.
    popup.discription =
        kit::Label(frame.body, "discription", kit::BottomStrip(120, 160), "", {.size = 52, .wrap = true});

    Object& buttons = kit::Row(frame.body, "buttons", kit::BottomStrip(130), 60);
    popup.denyButton = kit::Button(buttons, "denyButton", kit::Sized({340, 130}), {.text = "No", .color = kit::kRed});
    const kit::LabelledButton agree = kit::CoinButton(buttons, "agreeButton", kit::Sized({340, 130}), "Unlock");
    // The coin follows the live mode, read once while the popup is built.
    agree.icon.sprite = SpentCoin();
    popup.agreeButton = agree;
}

}  // namespace

void RegisterMessagePopups() {
    kit::RegisterPopup<ToastPopup>(BuildToast);
    kit::RegisterPopup<WarningPopup>(BuildWarning);
}

}  // namespace content
