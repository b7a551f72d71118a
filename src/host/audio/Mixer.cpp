#include "host/audio/Mixer.h"

#include <chrono>

#include "engine/core/App.h"

namespace host {

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kSynthesisPerFrame{2};

}  // namespace

Mixer::Mixer() {
    if (!_device.IsOpen()) return;
    _unprepared = AllClips();
    Sounds().onPlay.Connect(*this, &Mixer::OnPlay);
    Sounds().onVolume.Connect(*this, &Mixer::OnVolume);
    Sounds().onStop.Connect(*this, &Mixer::OnStop);
    App().onPause.Connect(*this, [this](bool paused) { _device.SetPaused(paused); });
}

void Mixer::Update() {
    Guarded([this] { Synthesise(); });
    std::erase_if(_waiting, [this](const Voice& voice) { return TryStart(voice); });
}

void Mixer::OnPlay(const Voice& voice) {
    // Copies of an effect that start together would only add up to a louder one.
    const auto twin = std::ranges::find_if(
        _waiting, [&](const Voice& other) { return !voice.loop && !other.loop && other.clip == voice.clip; });
    if (twin == _waiting.end()) {
        _waiting.push_back(voice);
    } else if (voice.volume > twin->volume) {
        *twin = voice;
    }
}

void Mixer::OnVolume(const Voice& voice) {
    const auto waiting = std::ranges::find(_waiting, voice.id, &Voice::id);
    if (waiting != _waiting.end()) *waiting = voice;
    _device.SetVolume(voice.id, voice.volume);
}

void Mixer::OnStop(const Voice& voice) {
    std::erase_if(_waiting, [&](const Voice& other) { return other.id == voice.id; });
    _device.Stop(voice.id);
}

Synthesiser& Mixer::SoundOf(const AudioClip& clip) {
    return _sounds.try_emplace(clip.key, LoadRecipe(clip)).first->second;
}

void Mixer::Synthesise() {
    const auto deadline = std::chrono::steady_clock::now() + kSynthesisPerFrame;
    const auto finish = [&](const AudioClip& clip) {
        Synthesiser& sound = SoundOf(clip);
        while (!sound.IsDone() && std::chrono::steady_clock::now() < deadline) sound.Advance();
        return sound.IsDone();
    };
    // Effects before music: only they are noticed when late.
    for (const bool music : {false, true}) {
        for (const Voice& voice : _waiting) {
            if (voice.music == music) finish(voice.clip);
        }
    }
    while (!_unprepared.empty()) {
        // Off the list while it is worked on, so that a broken recipe is reported only once.
        const AudioClip clip = std::move(_unprepared.back());
        _unprepared.pop_back();
        if (finish(clip)) continue;
        _unprepared.push_back(clip);
        break;
    }
}

bool Mixer::TryStart(const Voice& voice) {
    Synthesiser& sound = SoundOf(voice.clip);
    if (!sound.IsDone()) return false;
    // With every channel busy an effect is dropped, while a loop waits its turn.
    return _device.Play(voice.id, sound.Finish(), voice.volume, voice.loop) || !voice.loop;
}

}  // namespace host
