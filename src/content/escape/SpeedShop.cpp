/*
 * Sets up the sale of speed: a popup with the offers, a booth with its seller, and the speed
 * readout on the screen. RegisterSpeedPopup only registers how the popup is built, while
 * AddSpeedShop places the rest in the scene and ties it to a manager that must already exist.
 * Popup and manager each get their own list from SpeedOffers, which keeps what both hold the same.
 */
#include "content/escape/SpeedShop.h"

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/popups/Wallet.h"
#include "content/world/Buildings.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/modes/escape/SpeedUpgradesNPC.h"
#include "game/screens/speed/SpeedUpgradesPopup.h"

namespace content::escape {
namespace {

using namespace game;

constexpr float kSpeedPerGain = 2;  ///< Units a second.
constexpr float kSpeedPrice = 250;  ///< A little more than a new player has.
constexpr float kShopRadius = 8;

SpeedUpgradeEscapeModeConfigs SpeedOffers() {
    const auto offer = [](float gain, float costMultiply) {
        // Price and multiplier stay separate here. For 5 gains the speed rises by 10 and the
        // multiplier is 6; both larger offers come to 1.2 a gain against 1 for the smallest.
        return UpgradeSpeedEntity{gain, gain * kSpeedPerGain, kSpeedPrice, costMultiply};
    };
    return {{offer(1, 1), offer(5, 6), offer(10, 12)}};
}

// The labels start empty, and the cost at 0; the row is handed them so that it can write the
// values itself. Both buttons call the row, not the popup.
UI_SpeedUpgradeElement& AddOfferRow(Object& rows, const UpgradeSpeedEntity& offer, const char* icon) {
    using namespace kit;
    Object& card = Card(rows, fmt::format("Gain{}", offer.speedGain), Sized({1320, 180})).GetObject();
    auto& row = card.Add<UI_SpeedUpgradeElement>();
    Icon(card, "icon", kit::At(kLeft, {28, 4}, {136, 136}), icon);
    row.txtSpeedBonus = Label(card, "txtSpeedBonus", kit::At(kLeft, {185, 40}, {420, 70}), "", {kLargeSize});
    row.txtCurrentSpeed = Label(card, "txtCurrentSpeed", kit::At(kLeft, {200, -32}, {140, 66}), "",
                                {.size = kLargeSize, .align = ui::Align::Right});
    Icon(card, "arrow", kit::At(kLeft, {364, -30}, {62, 62}), "arrow_right");
    row.txtNextSpeed = Label(card, "txtNextSpeed", kit::At(kLeft, {450, -32}, {140, 66}), "",
                             {kLargeSize, kGreenText, ui::Align::Left});

    // The ad button is 295 wide and starts 28 from the right edge, so it ends at 323; placing this
    // one at 345 leaves a gap of 22.
    const LabelledButton buy = CoinButton(card, "coinButton", kit::At(kRightSide, {-345, 4}, {340, 124}), "0");
    buy.icon.sprite = SpentCoin();
    buy.button.onClick.Connect(row, &UI_SpeedUpgradeElement::OpenWithCoin);
    row.txtCost = buy.label;
    AdButton(card, "adButton", kit::At(kRightSide, {-28, 4}, {295, 124}))
        .button.onClick.Connect(row, &UI_SpeedUpgradeElement::OpenWithAds);
    return row;
}

void BuildSpeedPopup(Object& root) {
    const kit::PopupFrame frame =
        kit::Popup(root, {.title = "Speed Shop", .size = {1420, 740}, .showsMediumRectangle = false});
    auto& popup = root.Add<SpeedUpgradesPopup>();
    popup.configs = SpeedOffers();
    popup.upgradeSound = AudioClip("upgrade");
    frame.closeButton->onClick.Connect(popup, &SpeedUpgradesPopup::OnHide);

    AddBalance(*frame.popup.window);
    Object& rows = kit::Column(frame.body, "rows", kit::Fill(), 18);
    constexpr std::array kIcons{"speed", "wave_4", "wave_5"};
    // The icons set the number of rows: a fourth offer shows up only with a fourth icon, and an
    // icon without an offer fails in at(). Each row is also given the popup it belongs to.
    for (size_t i = 0; i < kIcons.size(); ++i) {
        popup.speedUpgradeElements.emplace_back(AddOfferRow(rows, popup.configs.upgradeSpeeds.at(i), kIcons[i]))
            ->popup = popup;
    }
}

void AddBooth(const Site& site) {
    MapBuilder booth(Object::Create("SpeedBooth"));
    const Building hut{.size = {22, 15, 10},
                       .wall = Color::Hex(0x6fe0ff),
                       .trim = kit::kOrange,
                       .roof = Building::Roof::Hipped,
                       .sign = "SPEED"};
    // The hut is 10 deep and moved back by 13, so its front lies 8 behind the seller's spot, right
    // at the rim of the disc.
    AddBuilding(booth, site.Moved({0, 0, -13}), hut);
    for (const auto& [across, color] :
         {std::pair(2 * kShopRadius, kit::kOrange), {2 * kShopRadius - 3, kit::kGoldText}}) {
        // The smaller disc is made thicker to show above the larger one: 16 across gives 0.2, 13
        // across gives 0.35.
        const float height = 0.2f + (2 * kShopRadius - across) / 20;
        booth.Decor(site.Place(
            {.form = Form::Cylinder, .size = {across, height, across}, .color = color, .sides = 20, .glow = true}));
    }
    const auto& badge = kit::WorldCanvas(booth.root, "Badge", site.At(0, 19, -4), {{140, 140}, 9, 300});
    kit::Icon(badge, "icon", kit::Fill(), "speed");
}

}  // namespace

void RegisterSpeedPopup() {
    kit::RegisterPopup<SpeedUpgradesPopup>(BuildSpeedPopup);
}

void AddSpeedShop(EscapeTsunamiForBrainrotsManager& manager, Vec3 position, float yaw) {
    AddBooth({position, yaw});
    Object& seller = Object::Create("SpeedSeller", position).SetYaw(yaw);
    // The trigger's radius is 7, one less than the painted disc, so a player has to step well onto
    // it.
    seller.Add<SphereCollider>(kShopRadius - 1, kUp * 2.f).AsTrigger();
    seller.Add<SpeedUpgradesNPC>();
    // The figure stands 3 behind the centre of the trigger, which leaves the front of the disc to
    // the player.
    Object& figure = seller.AddChild("Figure", {0, 0, -3}).SetLocalScale(1.25f);
    figure.Add<ModelRenderer>("characters/speed_seller").shadowRadius = 1.8f;
    figure.Add<Animator>("quest");

    Object& display = Object::Create("SpeedDisplay");
    kit::ScreenCanvas(display);
    // Beside the coin counter, in the band that it already takes: below it, the pill would cover the base's sign.
    manager.txtSpeed = kit::PriceTag(display, "txtSpeed", kit::At(kit::kTop, {355, -42}, {290, 64}), "", "speed").label;
    manager.upgradeConfigs = SpeedOffers();
    manager.shopPos = seller;
    manager.triggerUpgradeAreaSound = AudioClip("area_trigger");
}

}  // namespace content::escape
