/*
 * Builds the two offers, shield and base lock, from one template that takes the popup type, texts,
 * icon and price. Registration hands the kit a builder for each type. The builder lays out the
 * window, adds the popup component to the root and stores the widgets in its fields. No button is
 * connected here; the component receives them as fields instead.
 */
#include "content/popups/DefencePopups.h"

#include "content/kit/Kit.h"
#include "content/popups/Wallet.h"
#include "game/screens/defence/DefencePopups.h"

namespace content {
namespace {

using namespace game;

constexpr int kLockPrice = 400;
constexpr int kShieldPrice = 150;

// `Popup` needs the fields filled below under these exact names. The component is returned so that
// a caller can set what its own type has beyond them, as the lock does with its sound.
template <class Popup>
Popup& BuildOffer(Object& root, const char* title, const char* icon, const char* pitch, int price) {
    const kit::PopupFrame frame = kit::Popup(root, {.title = title, .size = {1000, 760}});
    auto& popup = root.Add<Popup>();
    popup._priceCoin = price;
    popup.closeButton = frame.closeButton;
    popup.soundOpen = AudioClip("popup_open");
    popup.soundClick = AudioClip("click");

    kit::Rays(frame.body, "rays", kit::Around(kit::kTop, {0, -130}, {380, 380}));
    kit::Icon(frame.body, "icon", kit::Around(kit::kTop, {0, -130}, {240, 240}), icon);
    kit::Label(frame.body, "pitch", kit::BottomStrip(64, 272), pitch, {.size = 48});
    const auto& plate = kit::Plate(frame.body, "plate", kit::At(kit::kBottom, {0, 166}, {480, 96}));
    popup.contentText = kit::Label(plate, "contentText", kit::Inset(30, 10, 30, 10), "", {64, kit::kGoldText});

    // The popup plays the click itself.
    Object& buttons = kit::Row(frame.body, "buttons", kit::BottomStrip(130), 60);
    // The label starts as "0" because the price travels apart from it, in `_priceCoin`.
    const kit::LabelledButton buy =
        kit::Button(buttons, "coinButton", kit::Sized({360, 130}), {"0", "coin", kit::kYellow, true});
    // Replaces the "coin" icon with that of the mode live while the popup is being built.
    buy.icon.sprite = SpentCoin();
    popup.coinButton = buy;
    popup.priceCoinText = buy.label;
    popup.freeButton = kit::Button(buttons, "freeButton", kit::Sized({360, 130}), {"Free", "ad", kit::kBlue, true});
    return popup;
}

}  // namespace

void RegisterDefencePopups() {
    kit::RegisterPopup<ProtectPopup>([](Object& root) {
        BuildOffer<ProtectPopup>(root, "Shield", "shield", "Nobody can knock you down for", kShieldPrice);
    });
    kit::RegisterPopup<LockBasePopup>([](Object& root) {
        BuildOffer<LockBasePopup>(root, "Lock Base", "base_lock", "Lasers keep the thieves out for", kLockPrice)
            .unlockSound = AudioClip("unlock");
    });
}

}  // namespace content
