#include "host/audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synthesiser.h"

namespace host {
namespace {

constexpr int kBufferSamples = 1024;
/// From full volume to silence.
constexpr float kGlideSeconds = 0.04f;

std::span<float> SamplesIn(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)};
}

/// Leaves one sound alone as it is, and bends whatever is louder toward full scale.
void RoundOffPeaks(int, void* stream, int bytes, void*) {
    constexpr float kKnee = engine::Synthesiser::kCeiling, kHeadroom = 1 - kKnee;
    for (float& sample : SamplesIn(stream, bytes)) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + kHeadroom * excess / (kHeadroom + excess), sample);
    }
}

/// Discards what is written to stderr while it lives.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

}  // namespace

SoundDevice::SoundDevice() {
    // Having no sound card is no error, but the system's sound libraries complain of it at length.
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // No changes are allowed, so SDL converts from our format to whatever the hardware takes.
    _open = Mix_OpenAudioDevice(engine::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!_open) return;
    Mix_AllocateChannels(kChannelCount);
    Mix_RegisterEffect(MIX_CHANNEL_POST, RoundOffPeaks, nullptr, nullptr);
}

SoundDevice::~SoundDevice() {
    if (_open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::Play(int voice, std::span<const float> samples, float volume, bool loop) {
    FreeFadedChannels();
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return false;
    // SDL only reads the samples, though its signature does not say so.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    Channel& channel = _channels[index];
    channel.chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size_bytes())), Mix_FreeChunk);
    channel.voice = voice;
    channel.volume = volume;
    // A loop begins in the middle of the sound that wraps round its seam.
    channel.glidingVolume = loop ? 0 : volume;
    Mix_RegisterEffect(index, ApplyVolume, nullptr, &channel);
    Mix_PlayChannel(index, channel.chunk.get(), loop ? -1 : 0);
    return true;
}

void SoundDevice::SetVolume(int voice, float volume) {
    const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
    if (channel != _channels.end()) channel->volume = volume;
}

void SoundDevice::Stop(int voice) {
    const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
    if (channel == _channels.end()) return;
    channel->volume = 0;
    channel->voice = 0;
}

void SoundDevice::FreeFadedChannels() {
    for (int index = 0; index < kChannelCount; ++index) {
        if (_channels[index].voice == 0 && _channels[index].glidingVolume == 0) Mix_HaltChannel(index);
    }
}

void SoundDevice::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void SoundDevice::ApplyVolume(int, void* stream, int bytes, void* context) {
    constexpr float kStride = 1 / (kGlideSeconds * engine::kSampleRate);
    Channel& channel = *static_cast<Channel*>(context);
    const float target = channel.volume;
    float volume = channel.glidingVolume;
    for (float& sample : SamplesIn(stream, bytes)) {
        volume = std::clamp(target, volume - kStride, volume + kStride);
        sample *= volume;
    }
    channel.glidingVolume = volume;
}

}  // namespace host
