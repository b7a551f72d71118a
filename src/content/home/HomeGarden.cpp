/*
 * Builds the scenery around the hero of the home screen and the camera that films it. Everything
 * hangs from one "Garden" object at the hero's feet, so the coordinates here are offsets from the
 * hero. Still scenery goes through a MapBuilder, while models that move or carry children become
 * objects of their own through AddLiveModel. The camera looks from -z, and its field of view
 * follows the selected pet through an event.
 */
#include "content/home/HomeGarden.h"

#include "content/world/Effects.h"
#include "content/world/MapBuilder.h"
#include "engine/async/Tween.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "game/core/Events.h"
#include "game/core/Layers.h"
#include "game/data/OwnedItemServices.h"

namespace content {
namespace {

using namespace game;

// The top of the dais is at 0, where the hero's feet are, which puts the grass 0.4 lower.
constexpr float kLawn = -0.4f;  ///< The hero stands on a dais.

/// A model on the lawn. It faces the camera, less `turn`.
struct Piece {
    const char* model;
    float x, z;
    float turn = 0;
    float scale = 1;

    Vec3 Position() const { return {x, kLawn, z}; }
    // Unturned models look along +z, away from the camera, so half a turn brings them round to it.
    float Yaw() const { return 180 + turn; }
};

// The groups run from near to far. The camera is at z -20.5, so the foreground pieces at z -10 to
// -14 are very close to it and need their small scales.
constexpr Piece kDressing[] = {
    // Around the dais
    {"flowers", -15.5f, -1, 0, 0.6f},
    {"flowers", 12, 2, 70, 0.55f},
    {"flower", -9, 12, 0, 0.8f},
    {"mushroom", -24, 14, 0, 0.7f},
    {"chest", 18.5f, 4, 50, 0.6f},
    // The foreground, beside and below the cards
    {"flowers", -4.2f, -14.2f, 40, 0.2f},
    {"flowers", 4.3f, -14.2f, 0, 0.2f},
    {"flower", -5.4f, -14, 0, 0.25f},
    {"grass", 5.4f, -14.1f, 0, 0.3f},
    {"mushroom", -9, -10.5f, 0, 0.24f},
    {"flowers", -7.2f, -13, 0, 0.24f},
    {"bush_berry", 9.6f, -10, 0, 0.36f},
    {"flower", 7.2f, -13, 0, 0.35f},
    // The garden
    {"lamp", 32, 26, 0, 0.9f},
    {"bush_berry", -17, 33},
    {"bush", 38, 32, 0, 1.2f},
    {"bush", -40, 30, 0, 1.2f},
    {"sunflower", -31, 33, -15, 0.8f},
    {"tree_apple", -47, 44},
    {"tree_blossom", 49, 50},
    {"tree_round", -64, 58, 40},
    {"tree_round", 68, 62},
    // The village and the horizon
    {"tree_blossom", -46, 110, 90, 0.9f},
    {"house", -72, 140, -25},
    {"house_tall", -108, 140, -20, 0.9f},
    {"shop", 38, 150, 20, 0.9f},
    {"big_top", 125, 160, 20},
    {"pine", -140, 150},
    {"tree_round", 160, 160},
    {"hill", -130, 260, 0, 1.2f},
    {"hill", 120, 280, 20, 1.2f},
    {"hill", -290, 300, 30, 1.5f},
    {"hill", 290, 300, -10, 1.5f},
    {"hill", 0, 400, 0, 1.2f},
    {"rainbow", 0, 330},
    {"mountain", -270, 620},
    {"mountain", 260, 660, 30, 1.1f},
    {"mountain", -480, 640, 60, 1.2f},
    {"mountain", 480, 620, 0, 0.9f},
};

constexpr Piece kBrainrots[] = {
    {"brainrots/burgurtle", -5.8f, 3, -25, 0.62f},
    {"brainrots/cheddy", -10.3f, 3, -35, 0.6f},
    {"brainrots/ticka", 5.2f, 2, 20, 0.62f},
    {"brainrots/drummo", -19.5f, 4, -40, 0.7f},
};
constexpr Piece kBed{"props/boss_bed", 13.6f, 20, 108, 0.8f};
// In the bed's own units: at the bed's scale of 0.8 the boss lies 0.96 above the bed's origin, and
// is shrunk by the same factor.
constexpr float kMattress = 1.2f;

// Returns the object so that the caller can animate it or attach children. With the default radius
// of 0 it asks for no shadow.
Object& AddLiveModel(Object& garden, const Piece& piece, float shadowRadius = 0) {
    Object& object = garden.AddChild("model", piece.Position()).SetYaw(piece.Yaw()).SetLocalScale(piece.scale);
    object.Add<ModelRenderer>(piece.model).shadowRadius = shadowRadius;
    return object;
}

void AddGround(MapBuilder& map) {
    const Shape lawn = Patterned(Color::Hex(0x7fdc52), Pattern::Checker, 4, Color::Hex(0x6fd048));
    const Shape path = Patterned(Color::Hex(0xffe2a0), Pattern::Tiles, 1.5f);
    // Reaches behind the camera at z -20.5 and past the farthest mountain at z 660.
    const Rect field{{-1000, -50}, {1000, 850}};
    MapBuilder::ForGround(map.root.AddChild("Ground"), field, kLawn).Solid(MapBuilder::GroundPiece(field, kLawn, lawn));
    // Raised by 0.05 so that it does not share a plane with the lawn.
    map.Decor(MapBuilder::Slab({{-3, -30}, {3, 260}}, kLawn + 0.05f, path, 0.1f));
    // `top` is the height of the upper face: the cylinder is 0.6 high and centred 0.3 below it.
    // The two steps end at -0.15 and 0, and their lower parts are sunk in the lawn.
    const auto tier = [](float top, float width, Color color) {
        return Shape{.form = Form::Cylinder,
                     .position = {0, top - 0.3f, 0},
                     .size = {width, 0.6f, width},
                     .color = color,
                     .sides = 28};
    };
    map.Decor(tier(-0.15f, 7, Color::Hex(0xab6bff)));
    map.Solid(tier(0, 5.8f, Color::Hex(0xffd94a)));
}

void AddDressing(MapBuilder& map) {
    for (const Piece& piece : kDressing) map.Prop(piece.model, piece.Position(), piece.Yaw(), piece.scale);
    // The two halves of the fence start at x -4 and 4, which leaves an opening for the path, 6
    // wide.
    for (const float side : {-1.f, 1.f}) map.PropLine("fence_picket", {4 * side, kLawn, 38}, {84 * side, kLawn, 38}, 8);
}

void AddBrainrots(Object& garden) {
    float rest = 1.7f;
    for (const Piece& piece : kBrainrots) {
        Object& brainrot = AddLiveModel(garden, piece, 2);
        // The wait is part of the loop, so it comes before every jump. It differs for each model,
        // 1.7, 2.35, 3 and 3.65, which keeps them from hopping in step. Each jump ends where it
        // began.
        tween::Sequence(brainrot).Wait(rest).Add(tween::Jump(brainrot, brainrot.Position(), 0.9f, 0.45f)).Looped();
        rest += 0.65f;
    }
}

void AddSleepingBoss(Object& garden) {
    Object& bed = AddLiveModel(garden, kBed);
    Object& boss = bed.AddChild("boss", {0, kMattress, 0});
    boss.Add<ModelRenderer>("characters/boss");
    boss.Add<Animator>("boss").Play("Sleep");
    boss.AddChild("snores", {0, 4, -3})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/zzz"),
                                              .rate = 1.1f,
                                              .lifetime = {2.6f},
                                              .speed = {1.7f},
                                              .size = {1.2f},
                                              .endSize = 2,
                                              .sway = 0.7f,
                                              .playOnEnable = true});
}

void AddMovingDetails(Object& garden) {
    AddLiveModel(garden, {"scenery/windmill", 72, 215, 15});
    Object& balloon = AddLiveModel(garden, {"scenery/balloon", 46, 240, 0, 0.7f});
    // Lift the balloon before the tween is made: its target is worked out from the position at
    // that moment, 8 across and 5 up from here.
    balloon.SetLocalPosition(balloon.LocalPosition() + kUp * 26.f);
    tween::LocalMove(balloon, balloon.LocalPosition() + Vec3(8, 5, 0), 7)
        .Eased(Ease::InOutSine)
        .Looped(kForever, Loop::PingPong);
    ParticleSettings sparkles = effects::Sparkles(Color::Hex(0xffe45c), {8, 4, 1});
    sparkles.size = {0.4f, 0.8f};
    effects::Add(garden, "sparkles", sparkles, {0, 2, 2});
}

/// Wide enough for the hero, and for a pet that flies over the hero's head.
float HomeFieldOfView() {
    const auto& pets = ServiceLocator::Resolve<PetDataController>();
    const PetConfig* pet = pets.GetPetConfig(pets.GetIdSelectedPet());
    // Without a config for the selected pet, the narrower view is used.
    return pet && pet->flying ? 55 : 42;
}

/// It aims at the hero's feet, which leaves the lower half of the picture to the cards, and drifts slowly about them.
void AddCamera(Object& garden) {
    constexpr float kDrift = 2.5f;
    Object& pivot = garden.AddChild("cameraPivot");
    Object& eye = pivot.AddChild("MainCamera", {0, 4.2f, -20.5f});
    eye.tag = tags::kMainCamera;
    // The target is straight below the pivot, on its axis, so the camera stays aimed at it however
    // far the pivot turns.
    eye.LookAt(garden.Position() - kUp * 0.75f);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = HomeFieldOfView();
    // The handler keeps a reference to the camera, so it must not outlive it.
    camera.Subscribe<Events::UpdateActivePetEvent>([&camera] { camera.fieldOfView = HomeFieldOfView(); });
    camera.cullingMask = LayerMask::AllBut({layers::kPreview});
    // Starting at one extreme makes the ping-pong swing evenly, from -2.5 to 2.5 degrees.
    pivot.SetYaw(-kDrift);
    tween::LocalRotate(pivot, Euler(0, kDrift, 0), 9).Eased(Ease::InOutSine).Looped(kForever, Loop::PingPong);
}

}  // namespace

void AddHomeGarden(Vec3 heroPosition) {
    Object& garden = Object::Create("Garden", heroPosition);
    MapBuilder map(garden);
    AddGround(map);
    AddDressing(map);
    AddBrainrots(garden);
    AddSleepingBoss(garden);
    AddMovingDetails(garden);
    AddCamera(garden);
}

}  // namespace content
