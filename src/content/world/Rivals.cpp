#include "content/world/Rivals.h"

#include <fmt/core.h>

#include "content/world/Effects.h"
#include "content/world/Figures.h"
#include "content/world/MapBuilder.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/boss/BossController.h"
#include "game/world/brainrot/BrainRootController.h"

namespace content {
namespace {

using namespace game;

constexpr int kRivalModels = 4;
constexpr float kMattressHeight = 1.1f;
constexpr Vec3 kMattress{10, kMattressHeight, 15};
/// Higher than anyone jumps, so that no one lands on it.
constexpr float kSleeperHeight = 24;

// The boss hits a runner only while it skids after them, so these two decide together who gets away.
constexpr float kBossSpeed = 19;
constexpr float kBossAcceleration = 30;

template <class Marker>
void AddAreaMarker(const char* name, Vec3 a, Vec3 b) {
    Object& root = Object::Create(name);
    auto& marker = root.Add<Marker>();
    marker.aPosition = root.AddChild("A", a);
    marker.bPosition = root.AddChild("B", b);
}

/// Pushes a brainrot that turns up on the bed out to the nearer side.
class BedClearer : public Component {
    static constexpr float kClearance = 8;

    void OnTriggerEnter(Collider& other) override {
        const auto* brainrot = other.Get<BrainRootController>();
        if (!brainrot || brainrot->IsKidNapped()) return;
        const float side = other.Position().x < Position().x ? -1 : 1;
        other.GetObject().SetPosition(other.Position() + kRight * (side * kClearance));
    }
};

/// Keeps everyone off the bed while the boss sleeps on it, so that no one walks into it. It stands only then, so it is
/// no part of the way by which the boss walks back to bed, and it never comes up around a player: the boss lies
/// down only while the player is out of the play area.
class SleeperOnTheBed : public Component {
public:
    Ref<BossController> boss;
    Ref<Object> body;

protected:
    void Update() override {
        const bool asleep = boss && boss->CurrentState() == &boss->idleState;
        if (body && body->IsActiveSelf() != asleep) body->SetActive(asleep);
    }
};

Object& AddBed(Vec3 position) {
    MapBuilder bed(Object::Create("BossBed", position));
    const auto rug = [&](float width, float height, uint32_t color) {
        bed.Decor({.form = Form::Cylinder, .size = {width, height, width}, .color = Color::Hex(color), .sides = 20});
    };
    rug(31, 0.16f, 0xffe14a);
    rug(28, 0.28f, 0x8a4fe8);
    // The camera passes over the bed, so that it is seen through while it would hide the player.
    MapBuilder frame(bed.root.AddChild("Frame"));
    frame.scenery.seenThroughInSight = true;
    frame.scenery.AddModel("props/boss_bed");
    bed.Block({0, kMattressHeight / 2, 0}, kMattress);
    bed.Boundary({0, 3, -7.5f}, {10, 6, 0.7f});
    Object& clearing = bed.root.AddChild("Clearing");
    clearing.Add<BoxCollider>(Vec3(13, 8, 19), Vec3(0, 4, 0)).AsTrigger();
    clearing.Add<BedClearer>();
    return bed.root;
}

ParticleSettings Snores() {
    return {.sprite = Sprite("fx/zzz"),
            .rate = 1.1f,
            .lifetime = {2.6f},
            .speed = {3.f},
            .size = {1.8f},
            .endSize = 2.4f,
            .direction = Normalized(Vec3(0.35f, 1, 0)),
            .sway = 0.9f,
            .colors = {kWhite, Color::Hex(0xbfe6ff)},
            .drawDistance = 300};
}

}  // namespace

NpcController& AddRival(const RivalSettings& settings) {
    Object& body = Object::Create(fmt::format("Rival{}", settings.idBase), settings.position).SetYaw(180);
    auto& rival = body.Add<NpcController>();
    rival.IdBase = settings.idBase;
    rival.isChasePlayer = settings.job == RivalJob::Chaser;
    rival.isStealAreaBrainrot = settings.job == RivalJob::AreaThief;
    rival.isStealPlayerBrainrot = settings.job == RivalJob::BaseThief || rival.isStealAreaBrainrot;
    const int model = (settings.idBase - 1) % kRivalModels + 1;
    AddOpponentFigure(rival, fmt::format("characters/rival_{}", model), settings.speed);
    return rival;
}

void AddPatrolArea(Vec3 a, Vec3 b) {
    AddAreaMarker<WayPoint>("PatrolArea", a, b);
}

void AddBoss(Vec3 position) {
    Object& bed = AddBed(position);
    const Vec3 play{0.6f, 0, 0.6f};
    AddAreaMarker<BossAreaSleep>("SleepArea", position - play, position + play);

    Object& body = Object::Create("Boss", position + kUp * kMattressHeight);
    body.Add<ModelRenderer>("characters/boss").shadowRadius = 4;
    body.Add<Animator>("boss");
    auto& agent = body.Add<NavAgent>();
    agent.speed = kBossSpeed;
    agent.acceleration = kBossAcceleration;
    agent.skids = true;

    auto& vfx = body.Add<BossVFX>();
    vfx._sleepPS = effects::Add(body, "Snores", Snores(), {0, 5, -3});
    vfx._warning = body.AddChild("Warning", {0, 12, 0});
    vfx._warning->Add<ModelRenderer>("props/exclamation");

    auto& boss = body.Add<BossController>();
    boss.soundSleep = AudioClip("boss_sleep");
    boss.soundAttack = AudioClip("boss_attack");
    boss.audioSource = body.Add<AudioSource>();
    boss.audioSource->fullDistance = 45;
    boss.audioSource->silentDistance = 110;

    Object& sleeper = bed.AddChild("Sleeper", kUp * (kMattressHeight + kSleeperHeight / 2));
    sleeper.layer = layers::kBoundary;
    sleeper.Add<BoxCollider>(Vec3(kMattress.x, kSleeperHeight, kMattress.z));
    sleeper.SetActive(false);
    auto& watch = bed.Add<SleeperOnTheBed>();
    watch.boss = boss;
    watch.body = sleeper;
}

}  // namespace content
