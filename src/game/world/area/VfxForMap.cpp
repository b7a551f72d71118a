/*
 * Steps the map through a loop of environments and puts each one up as sky, sun, fog, particles
 * and floor material. Start applies the first entry, then a one-second repeat drives CountDown,
 * which picks the next entry and hands it to ApplyEnvironment. That method clears the old weather,
 * sets the day or night base, lays a fire, music or snow look over it and publishes the state. The
 * keys call the look setters directly, so they publish nothing.
 */
#include "game/world/area/VfxForMap.h"

#include "engine/graphics/ParticleSystem.h"
#include "game/core/GameModeManager.h"

namespace game {
namespace {

constexpr int kEnvironmentSeconds = 120;
constexpr size_t kDaySky = 0, kNightSky = 1, kSnowSky = 2;
constexpr float kNightFogDensity = 0.1f;
constexpr float kHazeDensity = 0.005f;

}  // namespace

void VfxForMap::Start() {
    timeForEnvironment = _timeCounter = kEnvironmentSeconds;
    ApplyEnvironment(_cycle.at(0));
    Repeat(1, 1, [this] { CountDown(); });
    input::OnKey().Connect(*this, &VfxForMap::OnKey);
}

void VfxForMap::Update() {
    // The angle wraps at a full turn: at speed 2, second 200 gives 400, which becomes 40.
    RenderSettings::Current().skyRotation = static_cast<float>(std::fmod(Time::Now() * skySpeed, 360));
}

void VfxForMap::CountDown() {
    // The switch takes a tick of its own: from 120, ticks 1 to 120 bring the counter to 0 and tick
    // 121 changes the environment.
    if (_timeCounter > 0) {
        --_timeCounter;
        return;
    }
    _timeCounter = timeForEnvironment;
    _stateIndex = (_stateIndex + 1) % _cycle.size();
    ApplyEnvironment(_cycle[_stateIndex]);
}

void VfxForMap::ApplyEnvironment(EnvironmentState state) {
    // Day and night start no particles and leave the floor alone, so without this reset the last
    // snow would stay on under them.
    StopWeather();
    SetFloorMaterialFrozen(false);
    // The base look comes first because it sets _isNight, and a stale true would make SetHaze skip
    // the fog and sky of the next weather.
    if (state == EnvironmentState::Night) {
        SetNight();
    } else {
        SetDay();
    }
    if (state == EnvironmentState::Fire) SetFire();
    if (state == EnvironmentState::Music) SetMusic();
    if (state == EnvironmentState::Snow) SetFrozen();
    EnvironmentSignal::CurrentEnvironment().Set(state);
}

void VfxForMap::SetDay() {
    _isNight = false;
    if (GameModeManager::Instance()->IsDontWeakMode()) RenderSettings::Current().fog = {.density = kNightFogDensity};
    SetSky(kDaySky, sun);
}

void VfxForMap::SetNight() {
    _isNight = true;
    SetFog(0x314048, kNightFogDensity);
    SetSky(kNightSky, {.color = kBlack});
}

void VfxForMap::SetFire() {
    SetHaze(0xD66C17, kDaySky);
    ActiveFire(true);
}

void VfxForMap::SetMusic() {
    SetHaze(0xC6EC79, kDaySky);
    ActiveMusic(true);
}

void VfxForMap::SetFrozen() {
    SetHaze(0xD7D7D7, kSnowSky);
    ActiveSnow(true);
}

void VfxForMap::SetSky(size_t index, const Sun& light) {
    RenderSettings& settings = RenderSettings::Current();
    if (index < materials.size()) settings.sky = materials[index];
    settings.sun = light;
}

void VfxForMap::SetFog(uint32_t rgb, float density) {
    RenderSettings::Current().fog = {
        .enabled = GameModeManager::Instance()->IsDontWeakMode(), .color = Color::Hex(rgb), .density = density};
}

void VfxForMap::SetHaze(uint32_t rgb, size_t sky) {
    // Night keeps its own fog, sky and light. Key 3 after key 1 still starts the snow and freezes
    // the floor, but under the night sky.
    if (_isNight) return;
    SetFog(rgb, kHazeDensity);
    SetSky(sky, sun);
}

void VfxForMap::StopWeather() {
    for (const auto& weather : {firePS, musicPS, snowPS}) weather->Stop();
}

void VfxForMap::ActiveWeather(ParticleSystem& weather, bool active) {
    if (!active) {
        weather.Stop();
        return;
    }
    // Stopping all three first keeps a single weather running at a time.
    StopWeather();
    weather.Play();
    // Only snow freezes the floor, so starting fire or music also thaws it.
    SetFloorMaterialFrozen(snowPS == &weather);
}

void VfxForMap::SetFloorMaterialFrozen(bool frozen) {
    for (const auto& floor : _floorMeshRenderers) floor->material = _floorMaterials[frozen];
}

void VfxForMap::OnKey(input::Key key, bool down) {
    if (!down || input::IsTextInputRequested()) return;
    using input::Key;
    if (key == Key::Digit1) SetNight();
    if (key == Key::Digit2) SetDay();
    if (key == Key::Digit3) SetFrozen();
    if (key == Key::Digit4) ActiveSnow(false);
    if (key == Key::Digit5) SetFire();
    if (key == Key::Digit6) ActiveFire(false);
}

}  // namespace game
