/*
 * Builds props out of components and child objects, and returns each root so that the caller can
 * go on changing it. Parts are placed in the root's own space, so they follow its position and
 * yaw. The bystander draws its models from the item tables of three shop controllers through
 * AddOutfitChoices, so those controllers must be resolvable through the ServiceLocator before it
 * is added. The other props name directly what they show.
 */
#include "content/world/Props.h"

#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/LookatCamera.h"
#include "game/core/ServiceLocator.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/props/BounceModel.h"
#include "game/world/props/SceneProps.h"

namespace content {
namespace {

using namespace game;

constexpr int kOutfitChoices = 3;
constexpr float kPropRange = 260;

/// A few models of a shop's table, each on a child of its own.
template <class Shop>
std::vector<Ref<Object>> AddOutfitChoices(Object& root, Random& random, Vec3 place, float shadowRadius) {
    std::vector<Ref<Object>> choices;
    for (int i = 0; i < kOutfitChoices; ++i) {
        // Each draw is independent of the last, so one item can fill two of the three places.
        const ItemConfig& item = random.Pick(ServiceLocator::Resolve<Shop>().Configs());
        Object& choice = root.AddChild(item.name, place);
        auto& model = choice.Add<ModelRenderer>(item.model);
        model.shadowRadius = shadowRadius;
        model.drawDistance = kPropRange;
        choices.emplace_back(choice);
    }
    return choices;
}

}  // namespace

Object& AddSkinStatue(Vec3 position, float yaw, int skinId) {
    Object& statue = Object::Create("SkinStatue", position).SetYaw(yaw);
    // Centred 2 up, the sphere still reaches √(36 − 4) ≈ 5.66 from the middle at ground level,
    // while the pedestal's faces stand at 3. So a player enters the trigger before the solid box
    // stops them.
    statue.Add<SphereCollider>(6, Vec3(0, 2, 0)).AsTrigger();
    auto& placed = statue.Add<SkinPlaced>();
    placed.skinID = skinId;
    placed.root = statue.AddChild("root", {0, 3, 0}).SetLocalScale(1.3f);

    Object& pedestal = statue.AddChild("Pedestal");
    pedestal.Add<ModelRenderer>("props/statue_pedestal").shadowRadius = 4.6f;
    // Centred at half its height, the box runs from 0 to 3, and its top is where the skin's root
    // stands.
    pedestal.Add<BoxCollider>(Vec3(6, 3, 6), Vec3(0, 1.5f, 0));
    effects::Add(statue, "Glints", effects::Sparkles(kit::kGoldText, {7, 7, 7}), {0, 6, 0});
    // Turned to the camera's facing while in sight, so that it leans with the statue rather than lying flat on the
    // screen.
    kit::Sign(statue, "label", {0, 13.5f, 0}, "FREE SKIN", kit::kBlue,
              {.size = {400, 130}, .width = 10, .range = 170, .faceCamera = false})
        .GetObject()
        .Parent()
        ->Add<LookatCamera>();
    return statue;
}

Object& AddDecorativeCharacter(Vec3 position, float yaw) {
    Object& root = Object::Create("Bystander", position).SetYaw(yaw);
    // The place alone seeds the draws, so the same spot starts the same sequence: x 10 and z 5
    // give 315. Height plays no part, and the cast drops the fraction.
    Random random(static_cast<uint64_t>(std::abs(position.x * 31 + position.z)));
    auto& deco = root.Add<CharacterDeco>();
    deco.isRandom = true;
    // The three lists draw from one generator in turn, so reordering these calls changes which
    // items come up.
    deco.characters = AddOutfitChoices<SkinShopDataController>(root, random, {}, 1.9f);
    deco.wings = AddOutfitChoices<WingDataController>(root, random, {0, 3, -0.6f}, 0);
    deco.pets = AddOutfitChoices<PetDataController>(root, random, {4.2f, 0, 1}, 1.3f);
    for (const auto& character : deco.characters) character->Add<Animator>("quest");
    return root;
}

Object& AddTutorialMarker(Vec3 position, const std::string& caption) {
    Object& marker = Object::Create("TutorialMarker", position);
    marker.Add<ClickTUT>();
    const auto& canvas = kit::WorldCanvas(marker, "Hint", {}, {.size = {400, 260}, .width = 9});
    // Of the canvas height of 260 the arrow takes the lowest 160 and the plate the top 90, which
    // leaves 10 between them.
    kit::Icon(canvas, "arrow", kit::BottomStrip(160), "down").color = kit::kGoldText;
    kit::Label(kit::Plate(canvas, "plate", kit::TopStrip(90)), "caption", kit::Inset(30, 8, 30, 8), caption, {56});
    return marker;
}

Object& AddBouncePad(Vec3 position, float force) {
    Object& pad = Object::Create("BouncePad", position);
    pad.tag = tags::kBounce;
    pad.Add<ModelRenderer>("props/bounce_pad").drawDistance = kPropRange;
    pad.Add<BoxCollider>(Vec3(6.6f, 1.1f, 6.6f), Vec3(0, 0.55f, 0));
    pad.Add<BounceModel>().force = force;
    return pad;
}

}  // namespace content
