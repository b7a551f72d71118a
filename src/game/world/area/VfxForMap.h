#pragma once

#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Scenery.h"
#include "engine/input/Input.h"
#include "game/world/Fwd.h"
#include "game/world/area/EnvironmentSignal.h"

namespace game {

/// The weather: a loop of environments, each with its sky, light, fog, particles and floor. Keys 1 to 6 try out the
/// looks without touching the loop.
class VfxForMap : public Component {
public:
    int timeForEnvironment = 120;  ///< Each lasts one second more than this.
    float skySpeed = 0;            ///< Degrees a second.
    /// The skies of the day (also of fire and music), the night and the snow. One that is left out is not put up.
    std::vector<Sky> materials;
    Sun sun;
    Ref<ParticleSystem> snowPS, firePS, musicPS;
    std::vector<Ref<Scenery>> _floorMeshRenderers;
    Material _floorMaterials[2];  ///< Normal and frozen.
    std::vector<EnvironmentState> _cycle{EnvironmentState::Day, EnvironmentState::Night, EnvironmentState::Fire,
                                         EnvironmentState::Music, EnvironmentState::Snow};

    /// Puts up the look of an environment and announces it.
    void ApplyEnvironment(EnvironmentState state);
    void CountDown();

    void SetDay();
    void SetNight();
    void SetFire();
    void SetMusic();
    void SetFrozen();
    void ActiveFire(bool active) { ActiveWeather(*firePS, active); }
    void ActiveMusic(bool active) { ActiveWeather(*musicPS, active); }
    void ActiveSnow(bool active) { ActiveWeather(*snowPS, active); }
    void SetFloorMaterialFrozen(bool frozen);

protected:
    void Start() override;
    void Update() override;

private:
    void SetSky(size_t index, const Sun& light);
    void SetFog(uint32_t rgb, float density);
    void SetHaze(uint32_t rgb, size_t sky);
    void StopWeather();
    void ActiveWeather(ParticleSystem& weather, bool active);
    void OnKey(input::Key key, bool down);

    bool _isNight = false;
    size_t _stateIndex = 0;
    int _timeCounter = 0;
};

}  // namespace game
