/*
 * Builds one slot in two halves: flat decoration that goes into the floor's own builder, and a
 * turned "Slot" object that carries the triggers, effects and canvases. SlotController sits on
 * that object and is the hub, so it is added before the helpers that fill its fields with the
 * texts, buttons and groups they create. A small trigger on the root covers the pad, and a longer
 * one on a child covers pad and stand and reports to the same controller.
 */
#include "content/world/Slot.h"

#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "engine/physics/Collider.h"
#include "game/core/GameModeManager.h"
#include "game/world/base/SlotController.h"

namespace content {
namespace {

using namespace game;

// In the slot's own space, where the pad is the origin. Decoration placed in the floor's space has
// to turn this offset itself.
const Vec3 kStand{0, 0.4f, -9.5f};
const Vec2 kSlotButtonSize{290, 150};

void AddCashDisplay(Object& root, SlotController& slot) {
    slot.UICanvasCash = kit::WorldCanvas(root, "UICanvasCash", {0, 1.5f, 0}, {{260, 84}, 5.2f, 75});
    // The coin is chosen once, while the slot is built, so the game mode must be settled by then.
    const char* coin = GameModeManager::Instance()->IsEscapeMode() ? "coin_escape" : "coin";
    slot.CoinCollect = kit::PriceTag(*slot.UICanvasCash, "CoinCollect", kit::Fill(), "0", coin).label;
    slot.CoinCollect->color = kit::kGoldText;
}

/// A button with a caption over an amount.
struct PricedButton {
    // These refer to parts that the new button's object holds, so they are for wiring up at once,
    // not for keeping.
    ui::Button& button;
    ui::Text& caption;
    ui::Text& amount;
};

PricedButton AddPricedButton(Object& row, const char* name, const char* icon, Color color, const char* caption) {
    ui::Button& button = kit::Button(row, name, kit::Sized(kSlotButtonSize), {.color = color}).button;
    kit::Icon(button, "symbol", kit::At(kit::kLeft, {16, 6}, {76, 76}), icon);
    // As laid out the two boxes overlap: the caption spans -19 to 31 and the amount -46 to 10. The
    // caption therefore needs a lift whenever an amount is shown below it.
    return {button, kit::Label(button, "caption", kit::Around(kit::kCentre, {38, 6}, {180, 50}), caption, {40}),
            kit::Label(button, "amount", kit::Around(kit::kCentre, {38, -18}, {180, 56}), "", {50})};
}

void AddSlotButtons(Object& root, SlotController& slot) {
    constexpr float kCaptionLift = 28;
    // Half of kStand less 3.5 gives (0, -3.3, -4.75), midway between the pad and the stand.
    slot.UICanvasButton = kit::PinnedCanvas(root, "UICanvasButton", kStand / 2.f - kUp * 3.5f, {620, 160});
    slot.UICanvasButton->SetActive(false);
    Object& canvas = slot.UICanvasButton->GetObject();

    Object& own = kit::Row(canvas, "haveBrainRootButton", kit::Fill());
    // Caption and amount start blank, and both go to the controller. The sell button's caption is
    // fixed, so only its amount is handed over.
    const PricedButton upgrade = AddPricedButton(own, "upgradeButton", "upgrade", kit::kYellow, "");
    slot.upgradeButton = upgrade.button;
    slot.infoUpgrade = upgrade.caption;
    slot.coinUpgrade = upgrade.amount;
    // The controller gets the lift as a number for the caption it writes, while the fixed sell
    // caption is lifted here once and for all.
    slot.infoUpgradeLift = kCaptionLift;
    slot.handTutorial =
        kit::Icon(upgrade.button, "handTutorial", kit::Around(kit::kBottom, {70, -40}, {130, 130}), "hand").GetObject();
    const PricedButton sell = AddPricedButton(own, "sellButton", "sell", kit::kOrange, "Sell");
    sell.caption.GetObject().SetLocalPosition(kUp * kCaptionLift);
    slot.sellButton = sell.button;
    slot.priceSellText = sell.amount;
    slot.pickUpButton = kit::ConfirmButton(own, "pickUpButton", kit::Sized(kSlotButtonSize), "Pick Up");
    slot.haveBrainRootButton = own;

    slot.haveNotBrainRootButton = kit::Node(canvas, "haveNotBrainRootButton");
    slot.placeButton = kit::ConfirmButton(*slot.haveNotBrainRootButton, "placeButton", kit::Sized({340, 130}), "Place");
    slot.stealBrainRootButton = kit::Node(canvas, "stealBrainRootButton");
    slot.stealButton = kit::AdButton(*slot.stealBrainRootButton, "stealButton", kit::Sized({340, 130}), "ROB");
}

}  // namespace

void AddSlot(MapBuilder& floor, Vec3 pad, float yaw, Color color) {
    const Quat turn = Euler(0, yaw, 0);
    floor.Decor({.position = pad + kUp * 0.1f,
                 .size = {7, 0.3f, 5.5f},
                 .color = Color::Hex(0x58e04a),
                 .rotation = {0, yaw, 0},
                 .pattern = Pattern::Studs,
                 .patternSize = 1.4f,
                 .bevel = 0});
    // The floor does not turn with the slot, so the offset is turned by hand: at a yaw of 180 the
    // disc lies at z +9.5 from the pad. Its centre is 0.4 - 0.3 = 0.1 up and it is 0.6 thick, so
    // its top is at 0.4, level with the "Stand" child.
    floor.Decor({.form = Form::Cylinder,
                 .position = pad + turn * kStand - kUp * 0.3f,
                 .size = {11, 0.6f, 11},
                 .color = color,
                 .sides = 12,
                 .taper = 0.9f});

    Object& root = floor.root.AddChild("Slot", pad).SetLocalRotation(turn);
    root.AddChild("Pad").AddChild("CoinPoint", {0, 1.5f, 0});
    // The same 7 by 5.5 footprint as the green slab, so that what is seen is what triggers.
    root.Add<BoxCollider>(Vec3(7, 4, 5.5f), Vec3(0, 2, 0)).AsTrigger();
    auto& slot = root.Add<SlotController>();
    slot.BrainRootPoition = root.AddChild("Stand", kStand);
    slot.collectSound = AudioClip("collect_coin");
    slot.upgradeSound = AudioClip("upgrade");
    slot.slotVFX = root.Add<SlotVFX>();
    slot.slotVFX->upgradeParticles = effects::Add(root, "upgradeParticles", effects::Upgrade(), kStand);
    slot.slotVFX->collectCoinParticles = effects::Add(root, "collectCoinParticles", effects::Coins(), kUp);
    AddCashDisplay(root, slot);
    AddSlotButtons(root, slot);

    Object& reach = root.AddChild("Reach");
    // Runs from z -14.5 to 3.5, over the whole pad and nearly all of the disc, which ends at -15.
    reach.Add<BoxCollider>(Vec3(11, 6, 18), Vec3(0, 3, -5.5f)).AsTrigger();
    reach.Add<SlotColliderPlayer>()._slotController = slot;
}

}  // namespace content
