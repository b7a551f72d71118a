#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace host {

/// The loudspeaker: plays samples on a fixed number of channels. Volumes glide, so that neither a change nor a stop
/// clicks, and a sum that would clip is rounded off. Voices are named by ids above 0; an unknown one is ignored.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// False on a machine without sound, where nothing else may be called.
    bool IsOpen() const { return _open; }

    /// `samples` must outlive the device. Returns false when every channel is busy.
    bool Play(int voice, std::span<const float> samples, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    void SetPaused(bool paused);

private:
    static constexpr int kChannelCount = 32;

    struct Channel {
        int voice = 0;  ///< 0 once it has been stopped.
        std::shared_ptr<Mix_Chunk> chunk;
        std::atomic<float> volume = 0;
        std::atomic<float> glidingVolume = 0;  ///< Moved toward `volume` by SDL's audio thread.
    };

    void FreeFadedChannels();
    static void ApplyVolume(int index, void* stream, int bytes, void* context);

    std::array<Channel, kChannelCount> _channels;
    bool _open = false;
};

}  // namespace host
