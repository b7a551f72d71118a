/*
 * Builds a brainrot's object from its row in the data tables whenever a template of the "Brainrot"
 * family is asked for. The registered function finds the row by its template key, and
 * BuildBrainrot then fills the given root with the body, model, card, steal offer and trigger.
 * BrainRootController is the hub: the parts that change during play are stored in its fields as
 * they are made, so it has to be added before them.
 */
#include "content/world/BrainrotTemplates.h"

#include <stdexcept>

#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameSingleton.h"
#include "game/data/BrainRootDataController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/brainrot/BrainrootRainbowMaterial.h"
#include "game/world/brainrot/BrainrotColliderPlayer.h"

namespace content {
namespace {

using namespace game;

// The card is shown within a much shorter distance than the model, which is drawn up to 230 away.
constexpr float kCardNearRange = 10, kCardRange = 68;
constexpr float kBrainrotRange = 230;

void AddBrainrotModel(Object& root, const BrainRootConfig& config) {
    Object& look = root.AddChild("Model");
    auto& model = look.Add<ModelRenderer>(config.model);
    model.finish = config.finish;
    model.shadowRadius = 2.6f;
    model.drawDistance = kBrainrotRange;
    model.seenThroughWhenHeld = true;  // Carried toward the camera, it would hide the carrier.
    // Sits on the same object as the ModelRenderer, not on the root.
    if (config.Source == BrainRootSource::Rainbow) look.Add<BrainrootRainbowMaterial>().intensity = 0.15f;
    // A source other than Normal is enough at any rarity; a Normal one needs LEGENDARY or higher.
    // The comparison relies on the rarities being declared in rising order.
    if (config.Source != BrainRootSource::Normal || config.RarityBrainRoot >= RarityBrainRoot::LEGENDARY) {
        effects::Add(root, "Glints", effects::Sparkles(Color::Hex(0xfff08a), {6, 5, 6}), {0, 3, 0});
    }
}

// Lines are stacked in the order in which they are made here, from the tick down to the row of
// numbers. The texts start out empty, and only the rarity's colours are settled from the config.
void AddBrainrotCard(Object& root, BrainRootController& brainrot, const BrainRootConfig& config) {
    auto& canvas = kit::WorldCanvas(root, "Card", {0, 8.6f, 0}, {{560, 260}, 9.5f, kCardRange});
    canvas.givesWay = true;
    canvas.nearRange = kCardNearRange;
    Object& lines = kit::Column(canvas, "Lines", kit::Fill(), -2, kit::kBottom);
    auto& tick = kit::Icon(lines, "tickObj", kit::Sized({110, 110}), "tick");
    tick.color = kit::kGreenText;
    // Keeps the whole object rather than the icon, unlike the text fields, which keep their
    // labels.
    brainrot.tickObj = tick.GetObject();
    brainrot.timerText = kit::Label(lines, "timerText", kit::Sized({200, 52}), "", {46, Color::Hex(0xffb3a6)});
    brainrot.nameText = kit::Label(lines, "nameText", kit::Sized({560, 66}), "", {58});

    const RarityStyle& style = StyleOf(config.RarityBrainRoot);
    brainrot.rareText = kit::Label(lines, "rareText", kit::Sized({420, 56}), "", {50, style.color});
    brainrot.rareText->outlineColor = style.outline;

    Object& numbers = kit::Row(lines, "Numbers", kit::Sized({460, 56}), 10);
    brainrot.levelText = kit::Label(numbers, "levelText", kit::Sized({190, 56}), "", {44, kit::kSoftText});
    brainrot.moneyPerSecondText =
        kit::Label(numbers, "moneyPerSecondText", kit::Sized({190, 56}), "", {52, kit::kGoldText});
}

void BuildBrainrot(Object& root, const BrainRootConfig& config) {
    root.name = config.Name;
    root.layer = layers::kBrainrot;
    // Two units high and centred at 1, so that its underside is level with the root's origin.
    root.Add<BoxCollider>(Vec3(2), Vec3(0, 1, 0));
    auto& body = root.Add<RigidBody>();
    body.freezeRotation = true;
    // Only kSolid is named, not the kBrainrot layer that the root itself is on.
    body.collidesWith = layers::kSolid;

    auto& brainrot = root.Add<BrainRootController>();
    AddBrainrotModel(root, config);
    AddBrainrotCard(root, brainrot, config);
    brainrot.fireMutationVFX = effects::Add(root, "Fire", effects::Flames(), {0, 3, 0});

    const auto& offer = kit::PinnedCanvas(root, "Offer", {0, -2.5f, 0});
    const kit::LabelledButton steal = kit::Button(offer, "stealButton", kit::Fill(), {"STEAL", "steal"});
    brainrot.stealButton = steal.button;
    brainrot.stealCanvas = offer.GetObject();
    // Replaces the icon named in the button's look. GameSingleton must therefore exist before the
    // first brainrot is built, as its instance is used without a check.
    steal.icon.sprite = GameSingleton::Instance()->steelBtnSprite;

    // A child of its own keeps the trigger apart from the root's solid box, and the component that
    // answers to it sits beside it. The trigger spans heights 2 to 3, directly on top of that box.
    Object& reach = root.AddChild("Reach");
    reach.Add<BoxCollider>(Vec3(1), Vec3(0, 2.5f, 0)).AsTrigger();
    reach.Add<BrainrotColliderPlayer>();
}

}  // namespace

void RegisterBrainrotTemplates() {
    RegisterPrefabFamily("Brainrot", [](Object& root, const std::string& kind) {
        // Looked up on each build and not at registration, so the tables need only be in place by
        // the time the first brainrot is made.
        const auto& tables = ServiceLocator::Resolve<BrainRootDataController>();
        const Prefab wanted("Brainrot/" + kind);
        // Sources are searched in the order of kTabledSources and the first match ends the search,
        // so if two rows share a template the earlier one gives the name, model and rarity.
        for (const BrainRootSource source : kTabledSources) {
            for (const BrainRootConfig& config : tables.GetBrainRootConfigsBySource(source)) {
                if (config.brainRootPrefab == wanted) return BuildBrainrot(root, config);
            }
        }
        // Reached before anything has been added to the root, so an unknown kind fails loudly
        // instead of leaving a half-built object.
        throw std::out_of_range("no brainrot has the template " + wanted.key);
    });
}

}  // namespace content
