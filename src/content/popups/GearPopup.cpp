/*
 * Builds the gear popup and the row its list is made of. The two are registered separately: the
 * popup under its type, the row as a prefab under a name that the popup then uses as its row
 * template. BuildCellRow divides a row into cells and calls BuildGearCell for each. The cell
 * component keeps the texts, backgrounds and buttons it has to change.
 */
#include "content/popups/GearPopup.h"

#include "content/popups/ListRows.h"
#include "content/popups/Wallet.h"
#include "game/screens/gear/GearPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

// Used both to register the row and to fetch it, so the two can't drift apart.
constexpr const char* kGearRow = "GearRow";

GearCellItem& BuildGearCell(Object& root) {
    auto& cell = root.Add<GearCellItem>();
    cell.soundClick = AudioClip("cell_click");
    cell.soundPurchase = AudioClip("purchase");
    Object& content = Node(root, "content", Inset(0, 5, 4, 5));
    cell.content = content;
    // Two backgrounds fill the same area, one for gear not in use and one for gear in use. The
    // badge is a child of the second, so it comes and goes with it. Its offset of 316 clears the
    // buttons, which reach 24 + 276 = 300 from the right.
    cell.notUseGear = Card(content, "notUseGear", Fill(), Color::Hex(0x7f9dff)).GetObject();
    cell.tick = Card(content, "tick", Fill(), Color::Hex(0x55d67c)).GetObject();
    TickBadge(*cell.tick, "badge", At(kRightSide, {-316, 4}, Vec2(76)));

    const ui::Image& frame = Card(content, "frame", At(kLeft, {16, 4}, {176, 158}), kGoldText);
    Picture(frame, "glow", Fill(8), Sprite("shop/item_glow"), kWhite.WithAlpha(0.7f));
    cell.visual = Picture(frame, "visual", Around(kCentre, {0, 4}, Vec2(150)));

    // Clears the picture frame, which ends at 16 + 176 = 192.
    constexpr float kTextLeft = 214;
    cell.name = Label(content, "name", At(kTopLeft, {kTextLeft, -14}, {600, 66}), "",
                      {.size = kLargeSize, .align = ui::Align::Left});
    cell.discription = Label(content, "discription", At(kTopLeft, {kTextLeft, -76}, {640, 46}), "",
                             {.size = 34, .color = kSoftText, .align = ui::Align::Left});
    const Tag worth = PriceTag(content, "priceCoin", At(kTopLeft, {kTextLeft + 4, -126}, {170, 46}), "");
    worth.icon.sprite = SpentCoin();
    worth.label.color = kGoldText;
    worth.label.size = kSmallSize;
    cell.priceCoin = worth.label;

    // All four buttons get the same box, so a cell has room to show one at a time. The style is
    // taken by value, which lets the lambda silence its own copy; the cell has its own click and
    // purchase sounds.
    const auto button = [&content](const char* name, ButtonStyle style) -> ui::Button& {
        style.silent = true;
        return Button(content, name, At(kRightSide, {-24, 2}, {276, 120}), style).button;
    };
    cell.coinButton = button("coinButton", {.text = "Buy", .icon = "coin", .color = kYellow});
    cell.freeButton = button("freeButton", {.text = "Free", .icon = "ad", .color = kBlue});
    cell.equipButton = button("equipButton", {.text = "Equip"});
    cell.quitButton = button("quitButton", {.text = "Take off", .color = kRed});
    return cell;
}

void BuildGear(Object& root) {
    const PopupFrame frame = Popup(root, {.title = "Gear", .size = {1380, 840}});
    auto& popup = root.Add<GearPopup>();
    popup.closeButton = frame.closeButton;
    popup.scroller = ScrollList(frame.body, "scroller", Fill());
    popup.rowTemplate = Prefab(kGearRow);
}

}  // namespace

void RegisterGearPopup() {
    RegisterPopup<GearPopup>(BuildGear);
    // The cell type is spelled out because it can't be deduced from a plain function passed where
    // a std::function is expected.
    RegisterPrefab(kGearRow,
                   [](Object& row) { BuildCellRow<GearCellItem>(row, GearPopup::NumberCellPerRow, BuildGearCell); });
}

}  // namespace content
