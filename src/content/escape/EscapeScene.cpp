#include "content/escape/EscapeScene.h"

#include "content/escape/EscapeLayout.h"
#include "content/escape/EscapeMap.h"
#include "content/escape/SpeedShop.h"
#include "content/escape/Waves.h"
#include "content/kit/Kit.h"
#include "content/world/Defences.h"
#include "content/world/MapBuilder.h"
#include "content/world/ModeGate.h"
#include "content/world/PlayScene.h"
#include "content/world/Rivals.h"
#include "content/world/Weather.h"
#include "game/modes/escape/BrainrotPool.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/modes/escape/GateModel_EscapeMode.h"
#include "game/world/GameController.h"
#include "game/world/controls/CameraLook.h"

namespace content {
namespace {

using namespace game;
using namespace escape;

constexpr std::array<int, kRarityCount> kPoolSizes{5, 5, 4, 4, 4, 3, 3, 2};
constexpr RarityBrainRoot kFirstGated = RarityBrainRoot::EPIC;
constexpr float kGateHeight = 26;
/// Each draws its speed, and only the slowest quarter raid the near pools, from which they can outrun the waves.
constexpr int kThieves = 6;

BrainrotPool& AddBrainrotPool(int zone) {
    const Rect area = PoolArea(zone);
    const RarityBrainRoot rarity = ConvertRarityBrainRoot(zone);
    auto& pool =
        Object::Create("Pool" + ToString(rarity), {area.Centre().x, kGround, area.Centre().y}).Add<BrainrotPool>();
    pool.rarity = rarity;
    pool.spawnCount = kPoolSizes[zone];
    pool.boxSize = {area.Size().x, 0, area.Size().y};
    return pool;
}

/// Bars of light across the lane, just past the shelters, under an unseen wall up to the lid of the map.
void AddRarityGate(int zone) {
    const RarityBrainRoot rarity = ConvertRarityBrainRoot(zone);
    const Color color = Lerp(StyleOf(rarity).color, kWhite, 0.15f);
    Object& root = Object::Create("Gate" + ToString(rarity), escape::At(0, ZoneStart(zone) - 2));
    auto& gate = root.Add<GateModel_EscapeMode>();
    gate.rarity = rarity;
    gate.unlockSound = AudioClip("unlock");

    MapBuilder bars(root.AddChild("gateModel"));
    bars.scenery.drawDistance = 260;
    const auto bar = [&](Vec3 position, Vec3 size) {
        bars.Decor({.position = position, .size = size, .color = color, .bevel = 0, .glow = true});
    };
    for (float x = -kLaneHalfWidth; x <= kLaneHalfWidth; x += 5)
        bar({x, kGateHeight / 2, 0}, {0.7f, kGateHeight, 0.7f});
    for (const float y : {0.5f, kGateHeight}) bar({0, y, 0}, {2 * kLaneHalfWidth + 2, 1.6f, 1.6f});
    for (const float x : {-15.f, 15.f}) {
        bars.scenery.AddModel("props/padlock", {.position = {x, 5, 1}, .scale = Vec3(1.8f)});
    }
    bars.Wall({0, kRoom.Size().y / 2, 0}, {2 * kLaneHalfWidth + 8, kRoom.Size().y + 4, 2});
    gate.gateModel = bars.root;

    ui::Canvas& offer = kit::PinnedCanvas(root, "lockObj", {0, 6, 1}, {400, 130});
    offer.range = 85;
    kit::AdButton(offer, "unlockButton", kit::Fill(), "Unlock")
        .button.onClick.Connect(gate, &GateModel_EscapeMode::Unlock);
    gate.lockObj = offer.GetObject();
}

/// Between raids they keep to one end of the beach, away from the way to the shop.
void AddThieves() {
    AddPatrolArea(escape::At(50, 22), escape::At(92, kGateLine - 8));
    for (int thief = 0; thief < kThieves; ++thief) {
        AddRival({.position = escape::At(52 + 8.f * thief, kGateLine - 12),
                  .idBase = 1 + thief % kRivalBases,
                  .job = RivalJob::AreaThief});
    }
}

void BuildEscapeScene() {
    auto& manager = Object::Create("EscapeTsunamiForBrainrotsManager").Add<EscapeTsunamiForBrainrotsManager>();
    manager.stoleBrainrotWarningSound = AudioClip("stolen_warning");
    AddPlayRig(manager, escape::At(0, 30), "music_escape");
    // Farther back and flatter than in town, to show the whole of a wave that is coming.
    CameraLook& camera = *scenes::Find<CameraLook>();
    camera.offset.z = -26;
    camera.startPitch = 14;

    Scenery& ground = escape::AddMap();
    AddWeather(ground, kLightFrost);
    AddQuietPlayArea();
    AddBaseDefences(*AddBases(manager, kPlayerGate, kRivalBases).front());
    AddThieves();
    AddWaves(manager);
    AddSpeedShop(manager, escape::At(-46, 20), 60);
    AddModeGate(escape::At(104, 28), -90, GameMode::DontWakeBrainrot);
    for (int zone = 0; zone < kRarityCount; ++zone) manager.brainrotPools.emplace_back(AddBrainrotPool(zone));
    BakeNavigation(kRoom);
    // The gates come after the bake, for they stop the player alone.
    for (int zone = static_cast<int>(kFirstGated); zone < kRarityCount; ++zone) AddRarityGate(zone);
}

}  // namespace

void RegisterEscapeScene() {
    RegisterWaveTemplates();
    RegisterSpeedPopup();
    scenes::Register(ToString(GameMode::EscapeTsunamiForBrainrots), {.build = BuildEscapeScene});
}

}  // namespace content
