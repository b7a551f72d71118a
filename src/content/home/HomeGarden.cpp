#include "content/home/HomeGarden.h"

#include "engine/async/Tween.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scenery.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace content {
namespace {

using namespace game;

constexpr float kLawn = -0.4f;  ///< The hero stands on a dais.

/// A model on the lawn. It faces the camera, less `turn`.
struct Piece {
    const char* model;
    float x, z;
    float turn = 0;
    float scale = 1;
    float shadow = 0;

    Vec3 Position() const { return {x, kLawn, z}; }
    float Yaw() const { return 180 + turn; }
};

constexpr Piece kDressing[] = {
    // Around the dais
    {"flowers", -14, -2, 0, 0.6f},
    {"flowers", 13.5f, -1, 70, 0.6f},
    {"flowers", 5, 14, 20, 0.7f},
    {"flower", -7, 15, 0, 0.8f},
    {"mushroom", -19, 4, 0, 0.6f, 1.6f},
    {"chest", 19, 5, 35, 0.8f, 2},
    {"grass", -7.5f, -6, 0, 0.6f},
    {"grass", 8, -7, 0, 0.6f},
    {"flowers", -6.4f, -11, 40, 0.35f},
    {"flowers", 6.6f, -11, 0, 0.35f},
    // The garden
    {"lamp", 29, 24, 0, 0.9f, 1.2f},
    {"bush_berry", -17, 33, 0, 1, 3.5f},
    {"bush", 38, 32, 0, 1.2f, 4},
    {"bush", -40, 30, 0, 1.2f, 4},
    {"sunflower", -27, 34},
    {"sunflower", -31, 33, -15, 0.8f},
    {"tree_apple", -47, 44, 0, 1, 5},
    {"tree_blossom", 47, 50, 0, 1, 6},
    {"tree_round", -64, 58, 40, 1, 6},
    {"tree_blossom", -32, 80, 90, 0.9f, 6},
    {"tree_round", 68, 62, 0, 1, 6},
    // The village and the horizon
    {"house", -62, 130, -25},
    {"house_tall", -98, 140, -20, 0.9f},
    {"shop", 38, 150, 20, 0.9f},
    {"big_top", 105, 150, 20},
    {"tree_tall", -26, 170},
    {"pine", 20, 190},
    {"pine", -130, 150},
    {"tree_round", 140, 150},
    {"hill", -130, 260, 0, 1.2f},
    {"hill", 120, 280, 20, 1.2f},
    {"hill", -290, 300, 30, 1.5f},
    {"hill", 290, 300, -10, 1.5f},
    {"hill", 0, 400, 0, 1.2f},
    {"rainbow", 0, 330, 0, 1},
    {"mountain", -270, 620, 0, 1},
    {"mountain", 260, 660, 30, 1.1f},
    {"mountain", -480, 640, 60, 1.2f},
    {"mountain", 480, 620, 0, 0.9f},
};

constexpr Piece kBrainrots[] = {
    {"brainrots/drummo", -6.2f, 4, -22, 0.68f},
    {"brainrots/cheddy", -11.2f, 3, -35, 0.6f},
    {"brainrots/ticka", 5.4f, 4, 20, 0.62f},
    {"brainrots/burgurtle", -19, 8, -40, 0.7f},
};
constexpr Piece kBed{"props/boss_bed", 14.5f, 19, 104, 0.8f};
constexpr float kMattress = 1.2f;

Object& AddLiveModel(Object& garden, const Piece& piece) {
    Object& object = garden.AddChild("model", piece.Position()).SetYaw(piece.Yaw()).SetLocalScale(piece.scale);
    object.Add<ModelRenderer>(piece.model).shadowRadius = piece.shadow;
    return object;
}

void AddGround(Object& garden, Scenery& scenery) {
    garden.Add<BoxCollider>(Vec3(80, 2, 80), Vec3(0, -1, 0));
    scenery.Add({.position = {0, kLawn - 1, 400},
                 .size = {2000, 2, 900},
                 .color = Color::Hex(0x7fdc52),
                 .pattern = Pattern::Checker,
                 .patternSize = 4,
                 .patternColor = Color::Hex(0x6fd048),
                 .bevel = 0});
    scenery.Add({.position = {0, kLawn, 90},
                 .size = {7, 0.1f, 260},
                 .color = Color::Hex(0xffe2a0),
                 .pattern = Pattern::Tiles,
                 .patternSize = 1.75f,
                 .bevel = 0});
    scenery.Add({.form = Form::Cylinder,
                 .position = {0, -0.4f, 0},
                 .size = {7.4f, 0.6f, 7.4f},
                 .color = Color::Hex(0xab6bff),
                 .sides = 28});
    scenery.Add({.form = Form::Cylinder,
                 .position = {0, -0.2f, 0},
                 .size = {6.2f, 0.4f, 6.2f},
                 .color = Color::Hex(0xffd94a),
                 .sides = 28});
}

void AddDressing(Scenery& scenery) {
    for (const Piece& piece : kDressing) {
        scenery.AddModel(std::string("scenery/") + piece.model, {.position = piece.Position(),
                                                                 .rotation = {0, piece.Yaw(), 0},
                                                                 .scale = Vec3(piece.scale),
                                                                 .shadowRadius = piece.shadow});
    }
    for (float x = 8; x <= 56; x += 8) {
        for (const float side : {-x, x}) scenery.AddModel("scenery/fence_picket", {.position = {side, kLawn, 38}});
    }
}

void AddBrainrots(Object& garden) {
    float rest = 1.7f;
    for (Piece piece : kBrainrots) {
        piece.shadow = 2;
        Object& brainrot = AddLiveModel(garden, piece);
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

void AddSkyLife(Object& garden) {
    AddLiveModel(garden, {"scenery/windmill", 72, 175, 15});
    Object& balloon = AddLiveModel(garden, {"scenery/balloon", 46, 240, 0, 0.7f});
    balloon.SetLocalPosition(balloon.LocalPosition() + kUp * 26.f);
    tween::LocalMove(balloon, balloon.LocalPosition() + Vec3(8, 5, 0), 7)
        .Eased(Ease::InOutSine)
        .Looped(kForever, Loop::PingPong);
    garden.AddChild("sparkles", {0, 3, 2})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/spark"),
                                              .rate = 4,
                                              .lifetime = {1.2f, 2},
                                              .speed = {0.3f, 0.7f},
                                              .size = {0.4f, 0.9f},
                                              .spin = {-60, 60},
                                              .box = {8, 5, 1},
                                              .colors = {kWhite, Color::Hex(0xffe45c)},
                                              .playOnEnable = true});
}

/// It aims at the hero's feet, which leaves the lower half of the picture to the cards, and drifts slowly about them.
void AddCamera(Object& garden) {
    constexpr float kDrift = 2.5f;
    Object& pivot = garden.AddChild("cameraPivot");
    Object& eye = pivot.AddChild("MainCamera", {0, 4, -19});
    eye.tag = tags::kMainCamera;
    eye.LookAt(garden.Position() - kUp * 0.6f);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 42;
    camera.cullingMask = LayerMask::AllBut({layers::kPreview});
    pivot.SetYaw(-kDrift);
    tween::LocalRotate(pivot, Euler(0, kDrift, 0), 9).Eased(Ease::InOutSine).Looped(kForever, Loop::PingPong);
}

}  // namespace

void AddHomeGarden(Vec3 heroPosition) {
    Object& garden = Object::Create("Garden", heroPosition);
    auto& scenery = garden.Add<Scenery>();
    AddGround(garden, scenery);
    AddDressing(scenery);
    AddBrainrots(garden);
    AddSleepingBoss(garden);
    AddSkyLife(garden);
    AddCamera(garden);
}

}  // namespace content
