#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/scene/Component.h"

namespace engine {

/// An effect that comes from an object, one clip at a time. It is silent while effects are muted and stops when it
/// is disabled.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float fullDistance = 0;    ///< Heard at full volume within this distance of the listener.
    float silentDistance = 0;  ///< Fades to nothing here; 0 is heard alike everywhere.

    /// Plays `clip` from its start.
    void Play();
    void Play(const AudioClip& next, bool looping);
    void Stop();

protected:
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

private:
    float HeardVolume() const;

    Voice _voice;
};

}  // namespace engine
