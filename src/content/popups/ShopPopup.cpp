/*
 * Builds the shop: a column of tabs, a page for each, and a small 3D stage for previews.
 * `kShopTabs` drives both the popup and the registration of one row prefab for each tab, and
 * RowKey ties the two together. A camera on the stage renders into a named texture, which a
 * picture in the window displays by the same name. Each page fills its slot in `popup.tabs` with
 * its list, texts and buttons.
 */
#include "content/popups/ShopPopup.h"

#include "content/popups/ListRows.h"
#include "content/popups/Wallet.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Scenery.h"
#include "game/screens/common/ButtonGroupController.h"
#include "game/screens/shop/ShopPreviewController.h"
#include "game/screens/shop/SkinShopPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

struct ShopTabLook {
    TypeShop type;
    const char* key;  ///< Of its icon, and in the names of its objects.
    const char* caption;
    const char* coinButton;
    const char* freeButton;
};

// This order is that of the tab buttons and of the group's list. The slot in `popup.tabs` comes
// from `type` instead, so moving a line doesn't mix up the pages.
constexpr ShopTabLook kShopTabs[] = {{TypeShop::Skin, "skin", "Skins", "coinButton", "freeButton"},
                                     {TypeShop::Wing, "wing", "Wings", "wingCoinButton", "wingFreeButton"},
                                     {TypeShop::Pet, "pet", "Pets", "petCoinButton", "petFreeButton"}};

constexpr const char* kPreviewTexture = "ShopPreview";
constexpr float kTabsWidth = 180, kStageWidth = 600, kShopGap = 18;
// Both the render target and the picture that shows it use this size, so the preview isn't
// stretched.
const Vec2 kPreviewSize{588, 560};
/// Far from every map, so that the copies on the stage meet nothing of the scene.
const Vec3 kStagePlace{0, -2000, 0};

std::string RowKey(const ShopTabLook& look) {
    return std::string("ShopRow/") + look.key;
}

ShopCellItem& BuildShopCell(Object& root, TypeShop type) {
    // The type is fixed when the cell is created, which is why each tab needs a row prefab of its
    // own.
    auto& cell = root.Add<ShopCellItem>(type);
    cell.soundClick = AudioClip("cell_click");
    ui::Button& button = BareButton(root, "button", Fill(7), true);
    cell.button = button;
    cell.card = Card(button, "card", Fill());
    cell.glow = Picture(button, "glow", Around(kCentre, {0, 4}, Vec2(176)), {}, kWhite.WithAlpha(0.6f));
    cell.visual = Picture(button, "visual", Around(kCentre, {0, 6}, Vec2(172)));

    // Groups the lock and the price so that one object hides both.
    cell.lockView = Node(button, "lockView");
    Icon(*cell.lockView, "lock", At(kTopRight, {-10, -10}, Vec2(52)), "lock");
    const Tag price = PriceTag(*cell.lockView, "priceText", At(kBottom, {0, 12}, {156, 44}), "");
    price.icon.sprite = SpentCoin();
    price.label.size = kSmallSize;
    cell.priceText = price.label;

    // The margin of -7 undoes the button's inset of 7, so the highlight reaches the edges of the
    // cell.
    cell.highLight = Highlight(button, "highLight", Fill(-7)).GetObject();
    cell.tickChoose = TickBadge(button, "tickChoose", At(kTopRight, {-8, -8}, Vec2(62)));
    return cell;
}

void AddPreviewStage(Object& root) {
    Object& stage = root.AddChild("PreviewStage", kStagePlace);
    stage.layer = layers::kPreview;
    auto& podium = stage.Add<Scenery>();
    // Tiers are given by their top, and the centre is worked out from it: the second, with top
    // -0.05 and height 0.25, is centred at -0.175 and ends at -0.3, where the third begins. The
    // first tier's top is at 0, the stage's own origin.
    const auto addTier = [&podium](float top, float width, float height, Color color) {
        podium.Add({.form = Form::Cylinder,
                    .position = {0, top - height / 2, 0},
                    .size = {width, height, width},
                    .color = color,
                    .sides = 40});
    };
    addTier(0, 7.2f, 0.2f, Color::Hex(0xf0dcae));
    addTier(-0.05f, 7.9f, 0.25f, kYellow);
    addTier(-0.3f, 7.6f, 0.4f, kPink);
    // Raised a little above the podium, as two surfaces at the same height would flicker.
    podium.AddShadow({0, 0.02f, 0}, 1.9f);

    auto& camera = stage.AddChild("previewCamera").SetLocalRotation(Euler(9, 0, 0)).Add<Camera>();
    camera.fieldOfView = 28;
    // Leaves the backdrop picture visible around the previewed copy.
    camera.clearColor = kClear;
    camera.targetTexture = kPreviewTexture;
    camera.targetSize = kPreviewSize;

    auto& preview = stage.Add<ShopPreviewController>();
    preview.previewCamera = camera;
    preview.previewHolder = stage.AddChild("previewHolder");
    // Both views are relative to the stage and suit the tilt of 9 degrees: the line of sight
    // crosses the stage's axis at a height of about 3.4 for the usual view and 4.7 for the tall
    // one. Changing the tilt means adjusting both.
    preview.usualView = {0, 6.85f, -22};
    preview.tallView = {0, 9.2f, -28.5f};
    camera.GetObject().SetLocalPosition(preview.usualView);
}

ui::Button& AddShopTabButton(Object& bar, ButtonGroupController& group, const ShopTabLook& look) {
    const LabelledButton tab =
        TabButton(bar, std::string(look.key) + "Button", Sized({kTabsWidth, 222}), look.caption, look.key);
    // Stacks the icon above the caption: it ends 20 + 124 = 144 from the top, and the caption
    // starts 26 + 54 = 80 from the bottom of a tab 222 high.
    tab.icon.Require<ui::RectTransform>().Set(At(kTop, {0, -20}, Vec2(124)));
    tab.label.Require<ui::RectTransform>().Set(BottomStrip(54, 26));
    tab.label.size = kBodySize;

    auto& selectable = tab.button.GetObject().Add<SelectableButton>();
    selectable.backgroundImage = tab.face;
    selectable.normalSprite = TabSprite(false);
    selectable.selectedSprite = TabSprite(true);
    tab.button.onPointerUp.Connect(selectable, &SelectableButton::OnClick);
    group.buttons.emplace_back(selectable);
    return tab.button;
}

void AddShopPage(Object& body, SkinShopPopup::Tab& tab, const ShopTabLook& look) {
    Object& page = Node(body, std::string(look.key) + "Page");
    // Holds the list and the panel together. The pages lie over one another in the same body, so
    // this is the object to switch.
    tab.content = page;
    tab.scroller = ScrollList(page, "scroller", Inset(kTabsWidth + kShopGap, 0, kStageWidth + kShopGap, 0));
    tab.rowTemplate = Prefab(RowKey(look));

    Object& panel = Node(page, "information", RightStrip(kStageWidth));
    tab.nameShow = Label(panel, "nameShow", At(kTop, {0, -16}, {540, 68}), "", {.size = kLargeSize});
    tab.rarityText =
        Label(Plate(panel, "rarity", At(kTop, {0, -80}, {250, 46})), "rarityText", Fill(), "", {.size = kSmallSize});

    tab.buttons = Row(panel, "buttons", BottomStrip(116, 18), 14);
    const LabelledButton buy = CoinButton(*tab.buttons, look.coinButton, Sized({316, 116}), "");
    buy.icon.sprite = SpentCoin();
    tab.coinButton = buy;
    tab.coinText = buy.label;
    tab.freeButton = AdButton(*tab.buttons, look.freeButton, Sized({236, 116}));

    // Takes the same place as the row of buttons, 36 to 112 from the bottom against 18 to 134, so
    // the panel has room for one of them at a time.
    tab.ownedView = Node(panel, "ownedView", At(kBottom, {0, 36}, {270, 76}));
    TickBadge(*tab.ownedView, "tick", At(kLeft, {0, 0}, Vec2(76)));
    Label(*tab.ownedView, "label", Inset(86, 0, 0, 0), "Owned", {.size = kLargeSize, .color = kGreenText});
}

void BuildShop(Object& root) {
    const PopupFrame frame =
        Popup(root, {.title = "Shop", .size = {1720, 840}, .ribbon = kPink, .showsMediumRectangle = false});
    auto& popup = root.Add<SkinShopPopup>();
    popup.closeButton = frame.closeButton;
    popup.soundPurchase = AudioClip("purchase");
    AddBalance(*frame.popup.window);

    // A child of the root, so the stage belongs to the popup. One stage, backdrop and preview
    // picture serve all the tabs.
    AddPreviewStage(root);
    const ui::Image& backdrop = Picture(frame.body, "stage", RightStrip(kStageWidth), Sprite("shop/stage"));
    Picture(backdrop, "preview", At(kBottom, {0, 116}, kPreviewSize), Sprite::FromCamera(kPreviewTexture));

    Object& bar = Column(frame.body, "tabs", LeftStrip(kTabsWidth), 16);
    auto& group = bar.Add<ButtonGroupController>();
    for (const ShopTabLook& look : kShopTabs) {
        // The values of `TypeShop` must be valid indices into `tabs`, as the cast is unchecked.
        SkinShopPopup::Tab& tab = popup.tabs[static_cast<size_t>(look.type)];
        tab.button = AddShopTabButton(bar, group, look);
        AddShopPage(frame.body, tab, look);
    }
}

}  // namespace

void RegisterShopPopup() {
    RegisterPopup<SkinShopPopup>(BuildShop);
    for (const ShopTabLook& look : kShopTabs) {
        // The type is copied into the lambda, which may run after this loop has ended. The `auto&`
        // return type matters: plain `auto` would return a copy of the cell in place of the one in
        // the row.
        RegisterPrefab(RowKey(look), [type = look.type](Object& row) {
            BuildCellRow<ShopCellItem>(
                row,
                SkinShopPopup::NumberCellPerRow, [type](Object & cell) -> auto& { return BuildShopCell(cell, type); });
        });
    }
}

}  // namespace content
