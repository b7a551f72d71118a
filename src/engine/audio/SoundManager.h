#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"

namespace engine {

class Object;

/// One playing of a clip. Ids rise from 1 and are not used again within a run.
struct Voice {
    int id = 0;
    AudioClip clip;
    float volume = 1;  ///< 0..1.
    bool loop = false;
    bool music = false;
};

/// Plays effects and one tune, each with a mute switch. It makes no sound itself: the host's mixer, or a test, follows
/// its signals. Playing "no clip" does nothing; playing a clip without a sound recipe is a fault.
class SoundManager : public Referable {
public:
    SoundManager();

    /// Plays an effect once, unless effects are muted.
    void PlaySound(const AudioClip& clip, float volume = 1);
    /// Loops a tune in place of the present one, until the scene changes. Muted music goes on at volume 0.
    void PlayMusic(const AudioClip& clip);
    void StopMusic();

    void SetEffectsMuted(bool muted) { _effectsMuted = muted; }
    bool EffectsMuted() const { return _effectsMuted; }
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }

    /// For those who keep a voice: gives it its id and announces it.
    Voice Start(Voice voice);
    void SetVolume(Voice& voice, float volume);
    /// Leaves `voice` empty; safe on an empty one.
    void Stop(Voice& voice);

    /// Where sources are heard from. Without one, the first object tagged "Player" is taken.
    Ref<Object> listener;

    Signal<Voice> onPlay;
    /// These two may name a voice that has already played to its end.
    Signal<Voice> onVolume;
    Signal<Voice> onStop;

private:
    int _lastId = 0;
    Voice _music;
    bool _effectsMuted = false;
    bool _musicMuted = false;
};

/// The run's sound manager.
SoundManager& Sounds();

}  // namespace engine
