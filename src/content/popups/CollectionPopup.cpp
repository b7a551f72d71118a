/*
 * Builds the album popup: filters and a tally on the left, and a scrolling list of brainrot cells
 * on the right. The cells are not part of the popup's own tree. The scroller is given a row
 * template, registered under `kCollectionRow`, and each row is filled by `BuildCollectionCell`.
 * `CollectionPopup` gets the filter buttons by source, while a `ButtonGroupController` keeps track
 * of which one is chosen.
 */
#include "content/popups/CollectionPopup.h"

#include "content/popups/ListRows.h"
#include "content/popups/Wallet.h"
#include "game/screens/collection/CollectionPopup.h"
#include "game/screens/common/ButtonGroupController.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

// Ties a source to its button. The object name and the caption need not match the source: `Snow`
// is shown as "Frozen".
struct FilterLook {
    BrainRootSource source;
    const char* name;
    const char* caption;
    Color color;
};

constexpr FilterLook kFilters[] = {{BrainRootSource::Normal, "normalButton", "Normal", kCard},
                                   {BrainRootSource::Gold, "goldButton", "Gold", kYellow},
                                   {BrainRootSource::Diamond, "diamondButton", "Diamond", Color::Hex(0x3fe3ee)},
                                   {BrainRootSource::Rainbow, "rainbowButton", "Rainbow", kPink},
                                   {BrainRootSource::BloodMoon, "bloodMoonButton", "Blood Moon", Color::Hex(0xd8324f)},
                                   {BrainRootSource::Galaxy, "galaxyButton", "Galaxy", Color::Hex(0x8a4ff0)},
                                   {BrainRootSource::Undead, "undeadButton", "Undead", Color::Hex(0x7fb85a)},
                                   {BrainRootSource::Snow, "frozenButton", "Frozen", Color::Hex(0xdff4ff)}};

constexpr const char* kCollectionRow = "CollectionRow";
constexpr float kFiltersWidth = 520;

CollectionCellItem& BuildCollectionCell(Object& root) {
    auto& cell = root.Add<CollectionCellItem>();
    cell.soundClick = AudioClip("cell_click");
    // Four sources have a background of their own. Rainbow, BloodMoon, Undead and Snow are filters
    // too but have no entry, and `otherBG` is there for sources outside the map.
    cell.spritesBG = {{BrainRootSource::Normal, Sprite("collection/normal")},
                      {BrainRootSource::Gold, Sprite("collection/gold")},
                      {BrainRootSource::Diamond, Sprite("collection/diamond")},
                      {BrainRootSource::Galaxy, Sprite("collection/galaxy")}};
    cell.otherBG = Sprite("collection/rainbow");
    ui::Button& button = BareButton(root, "button", Sized({256, 194}), true);
    cell.button = button;
    cell.bg = Picture(button, "bg", Fill());
    // The size is divided by `kIconScale` so that a picture scaled by that factor comes out at
    // 172. Both pictures of the cell use this box, so the silhouette lies exactly where the real
    // picture does.
    const Box picture = Around(kCentre, {0, 6}, Vec2(172 / CollectionCellItem::kIconScale));

    // The cell has two faces under one button: `information` with the picture and income, and
    // `lockView` with the silhouette and lock. Both are built here, and `cell` holds each so that
    // it can show the one that applies.
    cell.information = Node(button, "information");
    cell.visual = Picture(*cell.information, "visual", picture);
    const Tag income = PriceTag(*cell.information, "textInformation", At(kBottom, {0, 12}, {176, 44}), "");
    income.icon.sprite = CurrencyOfMode(Currencies());
    income.label.size = kSmallSize;
    income.label.color = kGreenText;
    cell.textInformation = income.label;

    cell.lockView = Node(button, "lockView");
    // The sprite is left empty, to be set for the brainrot in the cell. The dark, partly
    // transparent tint turns whatever is set into a silhouette.
    cell.hideVisual = Picture(*cell.lockView, "hideVisual", picture, {}, kBlack.WithAlpha(0.58f));
    Icon(*cell.lockView, "lock", At(kBottomRight, {-12, 20}, Vec2(58)), "lock");
    return cell;
}

void AddFilters(CollectionPopup& popup, Object& side) {
    // Two columns of 248 with a gap of 16 take 512 of the 520 across. Eight filters make four
    // rows, 4 * 124 + 3 * 14 = 538 of the 540 down. A ninth would need another row, and smaller
    // buttons to fit it.
    Object& grid = Grid(side, "filters", TopStrip(540), 2, Vec2(16, 14));
    auto& group = grid.Add<ButtonGroupController>();
    for (const FilterLook& look : kFilters) {
        const LabelledButton filter =
            Button(grid, look.name, Sized({248, 124}), {.text = look.caption, .color = look.color});
        filter.label.size = 42;
        popup.filterButtons[look.source] = filter;

        auto& selectable = filter.button.GetObject().Add<SelectableButton>();
        selectable.backgroundImage = Highlight(filter, "chosen", Inset(-9, -9, -9, -5), kWhite);
        // The sprite is taken from the highlight just made, so the chosen look stays the same as
        // the one `Highlight` draws.
        selectable.selectedSprite = selectable.backgroundImage->sprite;
        group.buttons.emplace_back(selectable);
        // Past `SelectableButton::OnClick`, which would ask for the shop's interstitial.
        filter.button.onPointerUp.Connect(selectable, [&selectable] { selectable.group->OnButtonClicked(selectable); });
    }
}

void BuildCollection(Object& root) {
    const PopupFrame frame =
        Popup(root, {.title = "Album", .size = {1720, 840}, .ribbon = kPurple, .showsMediumRectangle = false});
    auto& popup = root.Add<CollectionPopup>();
    popup.closeButton = frame.closeButton;
    // The body is 1720 - 80 = 1640 wide. The filters and a gap of 20 take 540 of it, which leaves
    // 1100 for the list.
    popup.scroller = ScrollList(frame.body, "scroller", Inset(kFiltersWidth + 20, 0, 0, 0));
    popup.rowTemplate = Prefab(kCollectionRow);

    Object& side = Node(frame.body, "side", LeftStrip(kFiltersWidth));
    AddFilters(popup, side);
    // The side is 840 - 140 = 700 high, so 540 for the filters and 146 for the tally leave 14
    // between them.
    const ui::Image& tally = Well(side, "tally", BottomStrip(146));
    Icon(tally, "icon", At(kLeft, {16, 0}, Vec2(112)), "collection");
    Label(tally, "caption", At(kTopRight, {-22, -14}, {360, 48}), "Collected", {.size = 38, .color = kSoftText});
    popup.processBar = ProgressBar(tally, "processBar", At(kBottomRight, {-22, 20}, {360, 62}));
    popup.processCollectedText = Label(*popup.processBar, "processCollectedText", Fill(), "");
}

}  // namespace

void RegisterCollectionPopup() {
    RegisterPopup<CollectionPopup>(BuildCollection);
    // The row's name is shared with `rowTemplate` through `kCollectionRow`. The number of cells
    // comes from `CollectionPopup` itself, so the rows built here hold as many as the popup counts
    // on.
    RegisterPrefab(kCollectionRow, [](Object& row) {
        BuildCellRow<CollectionCellItem>(row, CollectionPopup::NumberCellPerRow, BuildCollectionCell);
    });
}

}  // namespace content
