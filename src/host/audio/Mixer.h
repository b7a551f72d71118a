#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/audio/Synthesiser.h"
#include "host/audio/SoundDevice.h"

namespace host {

/// Makes heard what the run's sound manager plays; without a sound device it does nothing. All recipes are synthesised
/// in small slices during the first seconds, those that are wanted first, so no frame waits for a sound: one that is
/// not ready yet starts a little late.
class Mixer : public engine::Referable {
public:
    Mixer();

    /// Call once a frame, after the game's step.
    void Update();

private:
    void OnPlay(const engine::Voice& voice);
    void OnVolume(const engine::Voice& voice);
    void OnStop(const engine::Voice& voice);

    engine::Synthesiser& SoundOf(const engine::AudioClip& clip);
    void Synthesise();
    bool TryStart(const engine::Voice& voice);

    std::map<std::string, engine::Synthesiser> _sounds;  ///< Before the device, which reads them until it closes.
    std::vector<engine::AudioClip> _unprepared;
    std::vector<engine::Voice> _waiting;
    SoundDevice _device;
};

}  // namespace host
