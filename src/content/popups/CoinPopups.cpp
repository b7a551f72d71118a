/*
 * Builds the rebuild popup and the timed bonus popup. Each builder starts from `Popup`, adds the
 * game's own component to the root, and fills that component's fields with the widgets, sounds and
 * currency it needs. Amounts and progress texts are left blank here for the components to write.
 * The small helpers return or store references to the parts that have to change later, and leave
 * the decoration alone.
 */
#include "content/popups/CoinPopups.h"

#include "content/kit/Kit.h"
#include "content/popups/Wallet.h"
#include "game/screens/bonus/AdBonusTimePopup.h"
#include "game/screens/rebuild/RebuildPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

struct Gain {
    ui::Image& icon;
    ui::Text& amount;
};

Gain AddGain(Object& row, const std::string& name, std::string caption, const std::string& icon, Color color) {
    const ui::Image& card = Card(row, name, Sized({440, 330}), color);
    Rays(card, "rays", Around(kCentre, {0, 12}, Vec2(290)), kWhite);
    Label(card, "caption", TopStrip(56, 16), std::move(caption));
    return {Icon(card, "icon", Around(kCentre, {0, 12}, Vec2(150)), icon),
            Label(card, name + "Text", BottomStrip(84, 22), "", {.size = kTitleSize, .color = kGoldText})};
}

void BuildRebuild(Object& root) {
    const PopupFrame frame = Popup(root, {.title = "Rebuild", .size = {1080, 830}, .ribbon = kTeal});
    auto& popup = root.Add<RebuildPopup>();
    popup.closeButton = frame.closeButton;
    popup.currency = Currencies();
    popup.soundRebuild = AudioClip("unlock");

    // The body is 830 - 140 = 690 high and is shared out from both ends. The cards take 0 to 330
    // from the top and the warning 350 to 420. The bar's top is 164 + 76 = 240 above the bottom,
    // which is 450 from the top, and the button's top at 132 leaves 32 below the bar. A change to
    // one height has to be carried through the others.
    Object& gains = Row(frame.body, "gains", TopStrip(330), 36);
    popup.item1Text = AddGain(gains, "item1", "Income", "upgrade", kPurple).amount;
    const Gain grant = AddGain(gains, "item2", "Starting coins", "coin", kOrange);
    popup.item2Text = grant.amount;

    Object& warning = Row(frame.body, "warning", TopStrip(70, 350), 14);
    Icon(warning, "icon", Sized(Vec2(64)), "warning");
    Label(warning, "text", Sized({820, 60}), "Your brainrots, floors and coins start over", {.size = 42});

    const ui::Image& bar =
        Picture(frame.body, "process", At(kBottom, {20, 164}, {880, 76}), Sprite("loading/bar_frame"));
    popup.processImage = Picture(bar, "processImage", Fill(11), Sprite("loading/bar_fill"));
    popup.processImage->fill = ui::Fill::Horizontal;
    // Both sprites are stretched to the bar's shape, so neither may keep its own proportions.
    // `bar` is held as const, and `Require` gives the same image back in a form that can be
    // changed.
    for (ui::Image* stretched : {&bar.Require<ui::Image>(), popup.processImage.Get()})
        stretched->preserveAspect = false;
    popup.processText = Label(bar, "processText", Fill(), "");
    // The card's coin and the bar's coin go into one list, so the popup can change both to the
    // currency in use. The income card's icon is not in it and stays as it is. The bar's coin is
    // centred on the left end and sticks out by 54, which the bar's shift of 20 to the right helps
    // to make room for.
    popup.currencyIcon = {grant.icon, Icon(bar, "icon", Around(kLeft, {0, 0}, Vec2(108)), "coin")};

    popup.rebuildButton =
        Button(frame.body, "rebuildButton", At(kBottom, {0, 0}, {440, 132}), {.text = "Rebuild", .icon = "rebuild"});
}

/// A heap of coins, `rows` high.
void AddCoinHeap(AdBonusTimePopup& popup, Object& card, int rows) {
    // Coins shrink as the heap grows: 133 for one row, 116 for two and 99 for three. The size
    // stays positive only up to eight rows.
    const float size = 150 - 17 * rows;
    // Steps smaller than a coin make neighbours overlap, by 38% across and 58% down.
    const Vec2 step = size * Vec2(0.62f, 0.42f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= row; ++column) {
            // Row `row` holds `row` + 1 coins and is centred on x = 0, with the single coin on
            // top. For two rows the step is about (72, 49), so the top coin is at (0, 64) and the
            // lower two at (-36, 16) and (36, 16). The added 40 lifts the heap above the amount
            // plate.
            const Vec2 place = step * Vec2(column - row / 2.f, (rows - 1) / 2.f - row) + Vec2(0, 40);
            popup.icons.emplace_back(Icon(card, "coin", Around(kCentre, place, Vec2(size)), "coin"));
        }
    }
}

void AddBonusItem(AdBonusTimePopup& popup, Object& row, int index) {
    Object& card = Card(row, "item", Sized({290, 350}), Color::Hex(0x7f9dff)).GetObject();
    auto& item = card.Add<AdBonusTimeItem>();
    // Everything that marks a card as due hangs from this one object, so it can be shown or hidden
    // as a whole. It reaches 12 beyond the card on each side, which leaves 14 between two
    // neighbours in a row with gaps of 38.
    const ui::Image& due = Card(card, "highLightObj", Fill(-12), kOrange);
    Rays(due, "rays", Around(kCentre, {0, 40}, Vec2(300)), kWhite);
    Highlight(due, "rim");
    Label(Card(due, "tag", Around(kTop, {0, 0}, {170, 68}), kGreen), "text", Inset(0, 0, 0, 8), "Now!");
    item.highLightObj = due.GetObject();

    // The first card gets a heap of one row and each later card one row more, so the coins number
    // 1, 3, 6 and so on.
    AddCoinHeap(popup, card, index + 1);
    const ui::Image& plate = Plate(card, "plate", At(kBottom, {0, 28}, {240, 76}));
    item.coinReceiveText = Label(plate, "coinReceiveText", Fill(6), "", {.size = kLargeSize, .color = kGoldText});
}

void BuildBonus(Object& root) {
    // No close button is made, so the popup gets none to wire. At 1440 wide the panel would be
    // moved right for the medium rectangle, and turning that off keeps it centred.
    const PopupFrame frame =
        Popup(root, {.title = "Play Bonus", .size = {1440, 780}, .closeButton = false, .showsMediumRectangle = false});
    auto& popup = root.Add<AdBonusTimePopup>();
    popup.currency = Currencies();
    popup.collectSound = AudioClip("collect_coin");

    Object& items = Row(Well(frame.body, "well", TopStrip(468)), "items", Inset(0, 22, 0, 0), 38);
    for (size_t index = 0; index < popup.coinsBonusTimeItems.size(); ++index) AddBonusItem(popup, items, index);

    Object& buttons = Row(frame.body, "buttons", BottomStrip(140), 56);
    popup.claimButton = ConfirmButton(buttons, "claimButton", Sized({360, 140}), "Claim");
    popup.claimX3Button = AdButton(buttons, "claimX3Button", Sized({440, 140}), "Claim x3");
}

}  // namespace

void RegisterCoinPopups() {
    RegisterPopup<RebuildPopup>(BuildRebuild);
    RegisterPopup<AdBonusTimePopup>(BuildBonus);
}

}  // namespace content
