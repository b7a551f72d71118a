/*
 * Turns requests for sound into voices and announces them through signals. Starting, changing and
 * stopping each have one method that emits the matching signal, and the tune is a voice like the
 * others, kept in `_music`. Id 0 marks a voice that never started or has been stopped, and the
 * later steps skip it.
 */
#include "engine/audio/SoundManager.h"

#include <utility>

#include "engine/audio/Recipe.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

namespace engine {

SoundManager::SoundManager() {
    scenes::OnChanging().Connect(*this, &SoundManager::StopMusic);
}

void SoundManager::PlaySound(const AudioClip& clip, float volume) {
    if (clip && !_effectsMuted) Start({.clip = clip, .volume = volume});
}

void SoundManager::PlayMusic(const AudioClip& clip) {
    // Asking again for the present tune lets it play on instead of restarting it.
    if (!clip || clip == _music.clip) return;
    StopMusic();
    _music = Start({.clip = clip, .volume = _musicMuted ? 0.f : 1.f, .loop = true, .music = true});
}

void SoundManager::StopMusic() {
    Stop(_music);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetVolume(_music, muted ? 0 : 1);
}

Voice SoundManager::Start(Voice voice) {
    Guarded([&] {
        // Checked here rather than in the mixer, so that a wrong key shows in runs without sound too.
        LoadRecipe(voice.clip);
        // Given only once the recipe has loaded: if that throws, the voice goes back to the caller
        // with id 0.
        voice.id = ++_lastId;
        onPlay.Emit(voice);
    });
    return voice;
}

void SoundManager::SetVolume(Voice& voice, float volume) {
    // The exchange stores the new volume and yields the old one, so an unchanged volume emits
    // nothing.
    if (voice.id && std::exchange(voice.volume, volume) != volume) onVolume.Emit(voice);
}

void SoundManager::Stop(Voice& voice) {
    // The voice is emptied before the listeners run, so stopping it again from one of them does
    // nothing.
    if (voice.id) onStop.Emit(std::exchange(voice, {}));
}

SoundManager& Sounds() {
    return RunLocal<SoundManager>();
}

}  // namespace engine
