/*
 * Registers the recipes from which the player is built, with separate templates for the body, its
 * skins and the warning circle. The body carries movement, input, sounds and effects, and
 * ThirdPersonController is given references to the effects and anchors it works with. A skin
 * carries the model, the held gear and a ragdoll made of the model's own bones. Skins and gear are
 * read from data controllers found through ServiceLocator, so both must be available there before
 * a skin is built.
 */
#include "content/world/PlayerTemplates.h"

#include "content/steal/StealLayout.h"
#include "content/world/Effects.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/area/WarningCircleController.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/PlayerRagdollController.h"
#include "game/world/player/PlayerUseGear.h"
#include "game/world/player/RunkitInputs.h"
#include "game/world/player/ThirdPersonController.h"
#include "game/world/player/WingController.h"

namespace content {
namespace {

using namespace game;

constexpr const char* kWarningCirclePrefab = "WarningCircle";

// Landing has a clip in both components, "land" in PlayerSound and "footstep" in the controller,
// so changing one leaves the other as it was.
void AddPlayerSounds(Object& body, ThirdPersonController& controller) {
    auto& sound = body.Add<PlayerSound>();
    sound.soundOnLand = AudioClip("land");
    sound.soundJump = AudioClip("jump");
    sound.soundHit = AudioClip("hit");
    sound.soundCatchBrainrot = AudioClip("catch");
    sound.soundFoot = AudioClip("footstep");
    sound.soundJetpack = AudioClip("jetpack");
    sound.soundExplode = AudioClip("explode");
    controller.FootstepAudioClips = {AudioClip("footstep"), AudioClip("footstep_2")};
    controller.LandingAudioClip = AudioClip("footstep");
}

void AddPlayerEffects(Object& body, ThirdPersonController& controller) {
    controller.smokeVfx = effects::Add(body, "smokeVfx", effects::Dust(), {0, 0.5f, 0});
    controller.smokeHeadVfx = effects::Add(body, "smokeHeadVfx", effects::Confetti(), {0, 5.5f, 0});
    controller.hitVfx = effects::Add(body, "hitVfx", effects::Hit());
    controller.attackPoint = body.AddChild("attackPoint", {0, 3, 3});
    controller.warningCircle = Prefab(kWarningCirclePrefab);

    Object& bubble = body.AddChild("Shield");
    bubble.Add<ModelRenderer>("props/shield_bubble");
    auto& shield = body.Add<PlayerShieldVfx>();
    shield.testActiveShield = bubble;
    shield.shieldParticles =
        effects::Add(bubble, "shieldParticles", effects::Sparkles(Color::Hex(0x7fe9ff), {6, 5, 6}), {0, 2.5f, 0});

    // Offsets add up from here: the jetpack sits at height 3 - 0.6 = 2.4 above the body's origin,
    // and its exhaust at height 2.4 - 1 = 1.4 and z -0.6 - 0.5 = -1.1.
    controller.wingParent = body.AddChild("WingAnchor", {0, 3, -0.6f});
    controller.wingParent->Add<WingController>();
    Object& jetpack = controller.wingParent->AddChild("Jetpack", {0, -0.6f, 0});
    jetpack.Add<ModelRenderer>("gears/jetpack");
    effects::Add(jetpack, "Exhaust", effects::Exhaust(), {0, -1, -0.5f});
    controller.jectpackObj = jetpack;
}

void BuildPlayerBody(Object& body) {
    body.tag = tags::kPlayer;
    body.layer = layers::kPlayer;
    body.Add<CharacterController>().collidesWith = layers::kSolid;
    body.Add<PlayerInput>();
    body.Add<RunkitInputs>();
    body.Add<PlayerGetTargetCamera>().targetCamera = body.AddChild("CameraTarget", {0, 4, 0});

    auto& controller = body.Add<ThirdPersonController>();
    controller.JumpHeight = 7;
    // The constant is a positive size, while the controller is given a signed value.
    controller.Gravity = -kPlayerGravity;
    controller.JumpTimeout = 0.08f;
    controller.GroundedOffset = -0.45f;
    controller.GroundedRadius = 0.7f;
    controller.ClimbSpeed = 16;
    controller.jetpackUpSpeed = controller.jetpackDownSpeed = 11;
    controller.bounceForce = 60;
    // Taken from the steal layout, so moving the line there also moves this limit on the body.
    controller.zLimitPlayArea = steal::kPlayAreaLine;
    controller.warningYOffset = 0.1f;
    AddPlayerSounds(body, controller);
    AddPlayerEffects(body, controller);
}

/// The sizes are those of docs/characters.md.
void AddRagdoll(Object& skin, ModelRenderer& model, Object& items) {
    struct Limb {
        const char* bone;
        const char* hangsFrom;
        Vec3 centre;  ///< From the bone's pivot.
        Vec3 size;
        float swing;
    };
    // A limb must come after the one it hangs from, because its joint requires a rigid body that
    // an earlier pass of the loop has added: the head needs the spine's, and the spine the hips'.
    // The hips hang from nothing, so they get no joint and their swing is not read. An arm's box,
    // 1.5 high and centred at -0.7, reaches from 0.05 above the pivot to 1.45 below it.
    const Limb limbs[] = {{"hips", nullptr, {0, 0, 0}, {1.5f, 0.6f, 1.1f}, 0},
                          {"spine", "hips", {0, 0.6f, 0}, {1.6f, 1.2f, 1.1f}, 25},
                          {"head", "spine", {0, 0.95f, 0}, {1.8f, 1.8f, 1.8f}, 30},
                          {"arm.R", "spine", {0.15f, -0.7f, 0}, {0.55f, 1.5f, 0.55f}, 110},
                          {"arm.L", "spine", {-0.15f, -0.7f, 0}, {0.55f, 1.5f, 0.55f}, 110},
                          {"leg.R", "hips", {0, -0.7f, 0}, {0.65f, 1.3f, 0.7f}, 60},
                          {"leg.L", "hips", {0, -0.7f, 0}, {0.65f, 1.3f, 0.7f}, 60}};
    for (const Limb& limb : limbs) {
        Object& bone = model.Bone(limb.bone);
        bone.layer = layers::kRagdoll;
        // Starts switched off, and the body below starts kinematic, so that physics leaves the
        // bones to the animation at first.
        bone.Add<BoxCollider>(limb.size, limb.centre).SetEnabled(false);
        auto& body = bone.Add<RigidBody>();
        body.isKinematic = true;
        body.collidesWith = layers::kSolid;
        if (!limb.hangsFrom) continue;
        auto& joint = bone.Add<Joint>();
        joint.connectedBody = model.Bone(limb.hangsFrom).Require<RigidBody>();
        joint.swingLimit = limb.swing;
    }
    auto& ragdoll = skin.Add<PlayerRagdollController>();
    ragdoll.ragdollRootBone = model.Bone("hips");
    ragdoll.itemRoot = items;
    ragdoll.linearDamping = ragdoll.angularDamping = 6;
    ragdoll.tumbleSpeed = 900;
    ragdoll.getUpSeconds = 0.25f;
    ragdoll.rootLift = 0.7f;
}

void BuildSkin(Object& skin, const std::string& id) {
    const auto& skins = ServiceLocator::Resolve<SkinShopDataController>().GetSkinShopDatas();
    // Skin ids count from 1 and the list from 0, so "Skin/3" takes entry 2. An id of "0" wraps
    // round to a huge index, which at() rejects by throwing, and stoul throws on text that does
    // not start with a number.
    auto& model = skin.Add<ModelRenderer>(skins.at(std::stoul(id) - 1).model);
    model.shadowRadius = 1.9f;
    skin.Add<Animator>("player");
    skin.Add<SkinPlayer>();

    Object& hand = skin.AddChild("Gears");
    hand.Add<WeaponHandFollower>().handBone = model.Bone("hand.R");
    auto& gear = skin.Add<PlayerUseGear>();
    gear.spine = model.Bone("spine");
    for (const GearConfig& config : ServiceLocator::Resolve<GearDataController>().GetGearDatas()) {
        Object& item = hand.AddChild(config.name);
        item.Add<ModelRenderer>(config.model);
        // Damage grows by 2 with each ID: ID 1 gives 10 and ID 5 gives 18.
        item.Add<PlayerAttack>().damage = 8 + 2 * config.ID;
        item.SetActive(false);
        gear.gears.emplace_back(item);
    }
    // Comes last, since it needs the model's bones and the hand object made above.
    AddRagdoll(skin, model, hand);
}

}  // namespace

void RegisterPlayerTemplates() {
    RegisterPrefab(kPlayerPrefab, BuildPlayerBody);
    RegisterPrefabFamily("Skin", BuildSkin);
    RegisterPrefab(kWarningCirclePrefab, [](Object& circle) {
        circle.Add<ModelRenderer>("props/warning_circle");
        circle.Add<WarningCircleController>();
    });
}

}  // namespace content
