#include "content/escape/Waves.h"

#include <fmt/core.h>

#include "content/escape/EscapeLayout.h"
#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"
#include "game/modes/escape/TsunamiModel.h"

namespace content::escape {
namespace {

using namespace game;

constexpr float kWaveSpeed = 100;
constexpr float kWaveInterval = 5;
constexpr float kWaveBirth = kLaneEnd - 70;
constexpr float kWaveDeath = -12;  ///< Its front then just fails to reach the beach.
constexpr float kWaveRange = 1500;
constexpr float kWaveStretch = 1.4f;  ///< Of the model's height.

/// The drawing and the model of a class are numbered from 1.
WaveEntity WaveClass(HardLevel level, std::string name, float multiplier, float spawnRate) {
    const int number = static_cast<int>(level) + 1;
    return {.level = level,
            .icon = kit::IconSprite(fmt::format("wave_{}", number)),
            .name = std::move(name),
            .prefab = Prefab(fmt::format("Wave/Wave{}", number)),
            .multiplier = multiplier,
            .spawnRate = spawnRate};
}

/// The slowest still gains on a player at the first speed.
std::vector<WaveEntity> WaveClasses() {
    return {WaveClass(HardLevel::SuperSlow, "Super Slow", 0.8f, 2), WaveClass(HardLevel::Slow, "Slow", 0.95f, 3),
            WaveClass(HardLevel::Normal, "Normal", 1.15f, 3), WaveClass(HardLevel::Fast, "Fast", 1.4f, 1.5f),
            WaveClass(HardLevel::TheFlash, "Lightning", 1.8f, 0.5f)};
}

/// Lets the picture of a wave rise out of the sea, and slump as it runs onto the beach.
class WaveSwell : public Component {
    static constexpr float kRise = 60, kSlump = 26, kLowest = 0.12f;

    void LateUpdate() override {
        const float z = Position().z;
        const float swell = Clamp01(std::min((z - kWaveBirth) / kRise, (kWaveDeath - z) / kSlump));
        GetObject().SetLocalScale({1, Lerp(kLowest, kWaveStretch, swell), 1});
    }
};

/// Turns the water see-through while it washes over the camera.
class WaveVeil : public Component {
    static constexpr float kClearAt = 1, kSolidAt = 9, kThinnest = 0.2f;

    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        auto& water = Require<ModelRenderer>();
        if (!camera || !water.GetModel()) return;
        // The crest and the foam in front of it reach well ahead of the body that strikes.
        const Bounds body = water.WorldBounds();
        const float solidity = Clamp01((body.DistanceTo(camera->Position()) - kClearAt) / (kSolidAt - kClearAt));
        water.material.tint.a = Lerp(kThinnest, 1.f, solidity);
    }
};

void AddSpray(Object& wave, const char* name, Vec3 position, Vec3 direction) {
    effects::Add(wave, name,
                 {.rate = 36,
                  .lifetime = {0.5f, 0.9f},
                  .speed = {8, 18},
                  .size = {2, 5},
                  .endSize = 1.4f,
                  .spin = {-90, 90},
                  .direction = Normalized(direction),
                  .cone = 35,
                  .box = {2 * kLaneHalfWidth, 2, 3},
                  .gravity = {0, -22, 0},
                  .colors = {kWhite, Color::Hex(0xd9f6ff)},
                  .local = true,
                  .playOnEnable = true,
                  .drawDistance = 350},
                 position);
}

void BuildWave(Object& root, HardLevel level) {
    // A body that is wholly inside a shelter is clear of it.
    root.tag = tags::kRespawn;
    root.Add<BoxCollider>(Vec3(2 * kLaneHalfWidth - 3, 50, 18), Vec3(0, 25, 0)).AsTrigger();

    Object& look = root.AddChild("Look");
    look.Add<WaveSwell>();
    look.Add<WaveVeil>();
    auto& water = look.Add<ModelRenderer>(fmt::format("props/wave_{}", static_cast<int>(level) + 1));
    water.drawDistance = kWaveRange;
    water.material.emission = Color::Hex(0x14242c);  // Its face is turned from the sun.
    AddSpray(look, "CrestSpray", {0, 34, 12}, {0, 1, 0.3f});
    AddSpray(look, "FootSpray", {0, 1, 12}, {0, 1, 1});

    auto& wave = root.Add<TsunamiModel>();
    wave.level = level;
    wave.modelMove = root;
    const auto& banner = kit::WorldCanvas(look, "Banner", {0, 16.5f, 7},
                                          {.size = {560, 140}, .width = 54, .range = 900, .faceCamera = false});
    banner.GetObject().SetYaw(180).SetLocalScale({1, 1 / kWaveStretch, 1});
    wave.icon = kit::Picture(banner, "icon", kit::At(kit::kLeft, {0, 0}, {135, 135}));
    wave.txtTitle = kit::Label(banner, "txtTitle", kit::Inset(140, 0, 0, 0), "", {.size = 104});
}

}  // namespace

void RegisterWaveTemplates() {
    for (const WaveEntity& entry : WaveClasses()) {
        RegisterPrefab(entry.prefab.key, [level = entry.level](Object& root) { BuildWave(root, level); });
    }
}

void AddWaves(EscapeTsunamiForBrainrotsManager& manager) {
    manager.waveConfigs = {.speedBase = kWaveSpeed, .spawnPerTime = kWaveInterval, .waveConfigs = WaveClasses()};
    manager.waveStartPos = Object::Create("waveStartPos", At(0, kWaveBirth));
    manager.waveEndPos = Object::Create("waveEndPos", At(0, kWaveDeath));
    manager.tsunamiAudioSource = manager.GetObject().Add<AudioSource>();
    manager.tsunamiAudioSource->clip = AudioClip("tsunami");
    manager.tsunamiAudioSource->volume = 0.5f;
}

}  // namespace content::escape
