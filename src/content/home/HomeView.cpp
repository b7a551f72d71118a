/*
 * Builds the interface of the home screen: the button bars, the coin counter, the search progress
 * and the coins that fly across. RegisterHomeView stores two templates, and it has to run before
 * AddHomeView asks for the coin. BuildHomeView creates the controller first, and the functions
 * after it each build one part and store its widgets in the controller's fields. AddHomeView then
 * gives a scene the two canvases, the main one and one above it for the coins.
 */
#include "content/home/HomeView.h"

#include "content/kit/Kit.h"
#include "content/popups/Wallet.h"
#include "engine/async/Tween.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/WorldCover.h"
#include "game/screens/home/CoinFxSpawner.h"
#include "game/screens/home/HomeUIController.h"
#include "game/screens/home/HomeViewController.h"
#include "game/screens/home/UIWorldPositionHelper.h"
#include "game/screens/settings/SettingPopup.h"

namespace content {
namespace {

using namespace game;
using namespace kit;

constexpr const char* kFlyingCoin = "FlyingCoin";
constexpr float kFlyingCoinSpeed = 1500;
constexpr float kEdgeGap = 28, kTile = 140, kTileGap = 20;

// Both bars get their tiles here, so they share one size and each has a WorldCover.
ui::Button& AddTile(Object& bar, std::string name, const ButtonStyle& style) {
    ui::Button& tile = TileButton(bar, std::move(name), Sized(Vec2(kTile)), style).button;
    tile.GetObject().Add<ui::WorldCover>();
    return tile;
}

/// A tile that costs an ad.
ui::Button& AddBoosterTile(Object& bar, std::string name, std::string text, std::string icon) {
    ui::Button& tile =
        AddTile(bar, std::move(name), {.text = std::move(text), .icon = std::move(icon), .color = kBlue});
    // Sits on the tile's top left corner, moved 14 inwards both ways.
    Icon(tile, "adMark", Around(kTopLeft, {14, -14}, Vec2(60)), "ad");
    return tile;
}

/// Hidden until the controller switches it on, when it fades in.
Object& AsLateBar(Object& bar) {
    bar.Add<ui::View>();
    bar.SetActive(false);
    return bar;
}

// Tiles stack downwards at steps of 140 + 20 = 160. The controller keeps each button as well as
// the bar, so all these fields are set before the bar is handed over.
void AddLeftBar(HomeViewController& hud) {
    Object& bar = Column(hud, "leftBar", At(kTopLeft, {kEdgeGap, -kEdgeGap}, {kTile, 0}), kTileGap, kTop);
    hud.skinShopButton = AddTile(bar, "skinShopButton", {.text = "Shop", .icon = "shop", .color = kPink});
    hud.gearButton = AddTile(bar, "gearButton", {.text = "Gear", .icon = "gear", .color = kOrange});
    hud.collectionButton = AddTile(bar, "collectionButton", {.text = "Album", .icon = "collection", .color = kPurple});
    hud.rebuildButton = AddTile(bar, "rebuildButton", {.text = "Rebuild", .icon = "rebuild", .color = kTeal});
    hud.leftBar = AsLateBar(bar);
}

void AddUpBar(HomeViewController& hud) {
    // The node has no width of its own: both rows are aligned to its right side and grow to the
    // left.
    Object& bar = Node(hud, "upBar", At(kTopRight, Vec2(-kEdgeGap), {0, kTile}));
    Object& first = Row(bar, "buttons", TopStrip(kTile), kTileGap, kRightSide);
    hud.spawnButton = AddTile(first, "spawnButton", {.text = "Respawn", .icon = "respawn", .color = kTeal});
    hud.homeButton = AddTile(first, "homeButton", {.text = "Home", .icon = "home", .color = kOrange});
    hud.settingButton = AddTile(first, "settingButton", {.text = "Settings", .icon = "settings", .color = kPanel});

    hud.settingButton->GetObject().Add<SettingButton>();
    // Starts 140 + 20 = 160 down, so the rows are as far apart as the tiles within them.
    Object& second = Row(bar, "boosters", TopStrip(kTile, kTile + kTileGap), kTileGap, kRightSide);
    hud.findBoostButton = AddBoosterTile(second, "findBoostButton", "Hint", "hint");
    hud.flyBoostButton = AddBoosterTile(second, "flyBoostButton", "Jetpack", "jetpack");
    hud.upBar = AsLateBar(bar);
}

void AddCoinCounter(HomeViewController& hud) {
    const Tag tag = PriceTag(hud, "moneyText", At(kTop, {0, -kEdgeGap}, {380, 92}), "0");
    tag.root.name = "displayCoins";
    tag.root.Add<ui::WorldCover>();
    tag.label.color = kGoldText;
    auto& counter = tag.root.Add<DisplayCoins>();
    counter.icon = tag.icon;
    // The flying coin is given its currencies by the same call, so both draw on one source.
    counter.currency = Currencies();
    counter.rectIcon = tag.icon.GetObject();
    counter.moneyText = tag.label;
    hud._displayCoins = counter;
}

// Lies on the same strip as the coin counter, 44 to 112 below the top edge against 28 to 120, so
// the two would overlap if shown together.
void AddFindProgress(HomeViewController& hud) {
    ui::Slider& bar = ProgressBar(hud, "progressFind", At(kTop, {0, -44}, {560, 68}));
    Icon(bar, "icon", Around(kLeft, {0, 2}, Vec2(112)), "hint");
    hud.progressFind = bar;
    bar.GetObject().Add<ui::WorldCover>();
    hud.txtProgressFind = Label(bar, "txtProgressFind", Fill(), "", {.size = 48});

    Object& stars = Node(bar, "findVfx");
    // Ties the stars to the bar, so that they are drawn behind it.
    stars.Add<BehindUiElement>().element = bar.GetObject();
    hud.findVfx = stars.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                                             .burst = 26,
                                                             .lifetime = {0.6f, 1},
                                                             .speed = {0.6f, 1.5f},
                                                             .size = {0.12f, 0.24f},
                                                             .endSize = 0.4f,
                                                             .spin = {-240, 240},
                                                             .cone = 180,
                                                             .box = {1.2f, 0, 0},
                                                             .gravity = {0, -1.6f, 0},
                                                             .drag = 2,
                                                             .colors = {kGoldText, kYellow, kWhite},
                                                             .local = true,
                                                             .clock = Clock::Real});
}

void AddFindNotice(HomeViewController& hud) {
    const ui::Image& notice = Plate(hud, "notice", At(kTop, {0, -160}, {500, 110}));
    // The group covers the plate and what is on it, so the controller can fade the notice as a
    // whole.
    hud.iconBrainrotCvs = notice.GetObject().Add<ui::CanvasGroup>();
    // At 160 the picture is taller than the plate, which is 110, and sticks out above and below.
    // Its right edge is at 66 + 80 = 146, just short of the text, which starts at 150.
    hud.iconBrainrot = Picture(notice, "iconBrainrot", Around(kLeft, {66, 6}, Vec2(160)));
    Label(notice, "text", Inset(150, 0, 30, 0), "Already found!");
}

// Uses the buttons that AddUpBar stored, so it has to run after it.
void AddFindControls(HomeViewController& hud) {
    hud.spawnButton->onClick.Connect(hud, &HomeViewController::Respawn);
    hud.findBoostButton->onClick.Connect(hud, &HomeViewController::OnUsingHint);
    hud.flyBoostButton->onClick.Connect(hud, &HomeViewController::OnUsingJectpack);

    // A dark disc over the middle of the jetpack tile, with room for the remaining time. The label
    // starts empty.
    const ui::Image& dial =
        Disc(*hud.flyBoostButton, "cooldown", Around(kCentre, {0, 14}, Vec2(100)), kInk.WithAlpha(0.8f));
    hud.txtCooldownJectpack = Label(dial, "txtCooldownJectpack", Fill(6), "", {.size = 48, .color = kGoldText});

    hud.handTUT = Icon(*hud.spawnButton, "handTUT", Around(kBottom, {0, -70}, Vec2(130)), "hand").GetObject();
    // Loops without end from the moment it is built; nothing here stops it when the hand is no
    // longer needed.
    tween::LocalMove(*hud.handTUT, {0, -30, 0}, 0.45f).Eased(Ease::InOutSine).Looped(kForever, Loop::PingPong);
}

void BuildHomeView(Object& root) {
    root.Add<ui::RectTransform>(Fill());
    // Before the view, which switches the object off as it starts.
    auto& hud = root.Add<HomeViewController>();
    root.Add<HomeUiView>().showOnStart = false;
    AddLeftBar(hud);
    AddUpBar(hud);
    AddCoinCounter(hud);
    hud.dropButton = RoundButton(hud, "dropButton", Around(kBottomRight, {-420, 390}, Vec2(170)),
                                 {.text = "Drop", .icon = "drop", .color = kOrange});
    AddFindProgress(hud);
    AddFindNotice(hud);
    // Last, because it dereferences buttons that exist only once the upper bar is built.
    AddFindControls(hud);
}

void BuildFlyingCoin(Object& root) {
    auto& coin = root.Add<CoinCollectFx>();
    coin.currentRect = root.Add<ui::RectTransform>(Sized(Vec2(76)));
    // No sprite is set here. The component holds both the image and the currencies, from which the
    // picture can be chosen.
    coin.icon = root.Add<ui::Image>();
    coin.currency = Currencies();
}

}  // namespace

void RegisterHomeView() {
    RegisterPrefab(GameConstants::HOME_VIEW, BuildHomeView);
    RegisterPrefab(kFlyingCoin, BuildFlyingCoin);
}

void AddHomeView() {
    Object& canvas = Object::Create("MainCanvas");
    canvas.tag = MainCanvasTag();
    ScreenCanvas(canvas, kMainCanvasOrder);
    canvas.Add<UIViewManager>();
    Object::Create("HomeUIController").Add<HomeUIController>();

    Object& sprays = Object::Create("CoinFxSpawner");
    // Order 11 against the main canvas's 10, so the coins fly over the buttons and the counter.
    ScreenCanvas(sprays, kMainCanvasOrder + 1);
    auto& spawner = sprays.Add<CoinFxSpawner>();
    spawner.coinPrefab = Prefab(kFlyingCoin);
    // The coins become children of this canvas, which is what keeps them in the upper layer.
    spawner.rectParents = sprays;
    spawner.flySpeed = kFlyingCoinSpeed;
}

}  // namespace content
