/*
 * Plays one clip at a time through the shared `SoundManager` and, in every `LateUpdate`, refreshes
 * its volume from the distance to the listener.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Scenes.h"

namespace engine {

void AudioSource::Play() {
    // Comes first, so the old sound ends even if the new one may not start.
    Stop();
    if (clip && IsEnabled() && IsActive())
        _voice = Sounds().Start({.clip = clip, .volume = HeardVolume(), .loop = loop});
}

void AudioSource::Play(const AudioClip& next, bool looping) {
    clip = next;
    loop = looping;
    Play();
}

void AudioSource::Stop() {
    Sounds().Stop(_voice);
}

void AudioSource::LateUpdate() {
    if (_voice.id) Sounds().SetVolume(_voice, HeardVolume());
}

float AudioSource::HeardVolume() const {
    SoundManager& sounds = Sounds();
    // Muting only turns the volume to 0, so a loop is heard again once effects are unmuted.
    if (sounds.EffectsMuted()) return 0;
    // Also keeps the division below from a zero or negative span.
    if (silentDistance <= fullDistance) return volume;
    if (!sounds.listener) sounds.listener = scenes::FindByTag("Player");
    if (!sounds.listener) return volume;
    const float distance = Distance(Position(), sounds.listener->Position());
    const float nearness = Clamp01((silentDistance - distance) / (silentDistance - fullDistance));
    // Squared for a steeper fade: with distances of 2 and 10, a listener 6 away hears a quarter of
    // the volume.
    return volume * nearness * nearness;
}

}  // namespace engine
