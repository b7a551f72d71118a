/*
 * Plays small generated tones through the real mixer and checks what comes out by the highest
 * sample of each buffer. `Open` picks the driver, starts the mixer and hooks `Listen` in behind
 * it; from then on the audio thread records peaks and jumps, while `Reaches` on the test's thread
 * updates the mixer and waits for a buffer of the wanted height. The list of peaks is shared under
 * a lock, and the two maxima are atomic.
 */
#include "host/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

#include "engine/core/App.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace host {
namespace {

using namespace engine;

/// Listens to what the mixer sends to a device that plays nothing.
class MixerTest : public test::EngineTest {
protected:
    /// A hum at -20 dB is a sine of this height.
    static constexpr float kHum = 0.1414f;

    MixerTest() {
        // -20 dB is a factor of 0.1 for the effective level, and a sine peaks at 1.414 times that,
        // hence `kHum`.
        App().assetFolder = data.Path();
        // The two notes of a loop fade across each other in phase, which makes it one steady tone.
        test::WriteFile(App().AssetPath("sounds/hum.sound"),
                        "loudness -20\nloop 10\ntone a sine attack=0.1 release=0.1\nplay a A3:5 A3:5");
        test::WriteFile(App().AssetPath("sounds/beep.sound"), "loudness -20\ntone a sine attack=0.05\nplay a A3:4");
    }

    ~MixerTest() override {
        // The listener goes first: it uses `_peaks` and `_mutex`, which are destroyed after this
        // body, while the audio thread may still be running.
        Mix_SetPostMix(nullptr, nullptr);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    void Open(const char* driver) {
        // Set before the mixer is made, because the driver is chosen when the device opens. This
        // priority also beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.emplace();
        Mix_SetPostMix(Listen, this);
    }

    /// Runs frames until a buffer goes out whose peak is about this high; false if none does.
    bool Reaches(float peak, float tolerance = 0.003f) {
        constexpr int kPatienceFrames = 2000;
        // Drops the peaks of older buffers, so that a level from before the call cannot satisfy
        // it. The loop then waits for at least ten seconds, 2000 frames of 5 ms, before it gives
        // up.
        TakePeaks();
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            mixer->Update();
            SDL_Delay(5);
            if (std::ranges::any_of(TakePeaks(), [&](float heard) { return std::abs(heard - peak) <= tolerance; })) {
                return true;
            }
        }
        return false;
    }

    std::optional<Mixer> mixer;
    std::atomic<float> highestPeak = 0;
    std::atomic<float> highestJump = 0;  ///< From one sample to the next.

private:
    static void Listen(void* test, Uint8* stream, int bytes) {
        auto& self = *static_cast<MixerTest*>(test);
        float peak = 0;
        for (const float sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
            peak = std::max(peak, std::abs(sample));
            // `_lastSample` outlives the call, so a click at the seam between two buffers counts
            // too.
            const float jump = std::abs(sample - std::exchange(self._lastSample, sample));
            if (jump > self.highestJump) self.highestJump = jump;
        }
        if (peak > self.highestPeak) self.highestPeak = peak;
        const std::lock_guard lock(self._mutex);
        self._peaks.push_back(peak);
    }

    std::vector<float> TakePeaks() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_peaks, {});
    }

    std::mutex _mutex;
    std::vector<float> _peaks;
    float _lastSample = 0;
};

TEST_F(MixerTest, MusicFollowsItsMuteAndItsStopWithoutAClick) {
    Open("dummy");
    Sounds().PlayMusic(AudioClip("hum"));
    ASSERT_TRUE(Reaches(kHum));
    Sounds().SetMusicMuted(true);
    ASSERT_TRUE(Reaches(0, 0));
    Sounds().SetMusicMuted(false);
    ASSERT_TRUE(Reaches(kHum));
    Sounds().StopMusic();
    ASSERT_TRUE(Reaches(0, 0));
    // The hum itself moves by 0.0045 a sample.
    EXPECT_LT(highestJump, 0.006);
}

TEST_F(MixerTest, PauseSilencesALoopUntilTheAppReturns) {
    Open("dummy");
    Sounds().PlayMusic(AudioClip("hum"));
    ASSERT_TRUE(Reaches(kHum));
    run->SetPaused(true);
    ASSERT_TRUE(Reaches(0, 0));
    run->SetPaused(false);
    EXPECT_TRUE(Reaches(kHum));
}

TEST_F(MixerTest, EffectsOfOneFrameSoundOnceAndAStoppedVoiceNeverStarts) {
    Open("dummy");
    Sounds().PlayMusic(AudioClip("hum"));
    Sounds().StopMusic();
    // All three together would reach 0.25 + 0.5 + 0.25 = 1 times `kHum`; the expected peak is that
    // of the loudest alone, 0.5 × 0.1414 = 0.0707.
    for (const float volume : {0.25f, 0.5f, 0.25f}) Sounds().PlaySound(AudioClip("beep"), volume);
    ASSERT_TRUE(Reaches(kHum / 2));
    ASSERT_TRUE(Reaches(0, 0));
    // `highestPeak` covers the whole test, so this also shows that the stopped hum was never
    // heard.
    EXPECT_NEAR(highestPeak, kHum / 2, 0.003);
}

TEST_F(MixerTest, MoreVoicesThanChannelsDoNotClipAndGiveTheirChannelsBack) {
    Open("dummy");
    std::vector<Voice> voices(50);
    for (Voice& voice : voices) voice = Sounds().Start({.clip = AudioClip("hum"), .loop = true});
    // Fifty hums would add up to 50 × 0.1414 = 7.07, yet the mix has to settle between 0.8 and 1.
    ASSERT_TRUE(Reaches(0.9f, 0.1f));
    for (Voice& voice : voices) Sounds().Stop(voice);
    ASSERT_TRUE(Reaches(0, 0));
    EXPECT_LT(highestPeak, 1);

    Sounds().PlaySound(AudioClip("beep"));
    // A beep at its full height shows that a channel was free again and that the mix is no longer
    // turned down.
    EXPECT_TRUE(Reaches(kHum));
}

TEST_F(MixerTest, PlaysSilentlyWithoutADevice) {
    Open("no such driver");
    Sounds().PlayMusic(AudioClip("hum"));
    mixer->Update();
    Sounds().StopMusic();
    // Zero means that no device is open, so the calls above had to work without one.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace host
