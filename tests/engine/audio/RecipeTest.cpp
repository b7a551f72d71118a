/*
 * Turns sound recipes into samples and measures them: pitch by counting rises through zero,
 * loudness as mean power in decibels, and the highest peak. Short trial recipes are written to the
 * test's own asset folder and loaded from there, while the last test goes through the shipped
 * clips.
 */
#include <gmock/gmock.h>

#include "engine/audio/Synthesiser.h"
#include "engine/core/App.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace engine {
namespace {

using testing::HasSubstr;
using SampleSpan = std::span<const float>;

// The search compares magnitudes but returns the signed sample, hence the outer abs. The span must
// not be empty.
float Peak(SampleSpan samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Half the amplitude gives a quarter of the mean square, about 6 dB less; pure silence gives minus
// infinity.
float Decibels(SampleSpan samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

SampleSpan Between(SampleSpan samples, float from, float to) {
    return samples.subspan(SampleCount(from), SampleCount(to - from));
}

/// Of a plain tone, from its rises through zero.
float Frequency(SampleSpan samples) {
    int rises = 0;
    // A sample of exactly zero completes a rise, so the step from it to a positive one is not
    // counted again.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

class RecipeTest : public test::EngineTest {
protected:
    const Recipe& Load(const std::string& text) {
        App().assetFolder = data.Path();
        test::WriteFile(App().AssetPath("sounds/trial.sound"), text);
        return LoadRecipe(AudioClip("trial"));
    }
};

TEST_F(RecipeTest, ErrorsNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"hum", "trial.sound:2: unknown command 'hum'"},
        {"tone a kazoo", "trial.sound:2: unknown wave 'kazoo'"},
        {"tone a sine colour=3", "trial.sound:2: unexpected option 'colour'"},
        {"tone a sine attack=0", "trial.sound:2: number out of range '0'"},
        {"tone a saw lowpass=900 bandpass=90", "trial.sound:2: unexpected option 'bandpass'"},
        {"play b C4", "trial.sound:2: unknown instrument 'b'"},
        {"play a", "trial.sound:2: expected a note"},
        {"play a C4+H4", "trial.sound:2: expected a note, not 'H4'"},
        {"play a C#", "trial.sound:2: expected a note, not 'C#'"},
        {"play a C4++E4", "trial.sound:2: expected a note, not ''"},
        {"play a C4:long", "trial.sound:2: expected a number, not 'long'"},
        {"play a C4:16 |\nplay a C4:8 D4:7 |", "trial.sound:3: the bar does not end after 'D4:7'"},
        {"include nothing.tones", "trial.sound:2: cannot read 'sounds/nothing.tones'"},
        {"play a .:4", "nothing is played in 'sounds/trial.sound'"}};
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([&] { Load("tone a sine\n" + lines); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(RecipeTest, NotesSoundAtTheirPitchTimeAndLoudness) {
    // At tempo 60 a length of 4 lasts 1 s: A4 fills the first second, the rest the next, and the
    // second play line carries on in the third. Bb2 raised by 12 semitones is Bb3, about 233 Hz.
    Synthesiser sound(Load("loudness -12\ntempo 60\ntone a sine\nplay a A4:4 .:4\nplay a level=0.5 shift=12 Bb2:4"));
    const SampleSpan samples = sound.Finish();
    ASSERT_GE(samples.size(), SampleCount(3));

    EXPECT_NEAR(Frequency(Between(samples, 0, 1)), 440, 1.5);
    EXPECT_NEAR(Decibels(Between(samples, 0.1f, 0.9f)), -12, 0.2);
    EXPECT_EQ(Peak(Between(samples, 1.1f, 1.9f)), 0);
    EXPECT_NEAR(Frequency(Between(samples, 2, 3)), 233, 1.5);
    EXPECT_NEAR(Decibels(Between(samples, 2.1f, 2.9f)), -18, 0.2);
}

TEST_F(RecipeTest, LoopWrapsItsTailRoundAndStaysUnderTheCeiling) {
    // The loop of 10 lasts 1 s here, so the note runs from 0.8 s to 1.2 s and its last 0.2 s lands
    // at the start. A sine at loudness 0 would peak near 1.41, so the ceiling has to hold it down.
    Synthesiser sound(Load("loudness 0\nloop 10\ntone a sine\nplay a at=8 A4:4"));
    const SampleSpan samples = sound.Finish();
    ASSERT_EQ(samples.size(), SampleCount(1));

    EXPECT_NEAR(Peak(Between(samples, 0, 0.2f)), Synthesiser::kCeiling, 0.001);
    EXPECT_EQ(Peak(Between(samples, 0.3f, 0.7f)), 0);
}

TEST_F(RecipeTest, EveryShippedSoundIsHeardAndNeitherClipsNorClicks) {
    const std::vector<AudioClip> clips = AllClips();
    ASSERT_FALSE(clips.empty());
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.key);
        const Recipe& recipe = LoadRecipe(clip);
        Synthesiser sound(recipe);
        const SampleSpan samples = sound.Finish();
        EXPECT_GT(Decibels(samples), -40);
        EXPECT_LT(Peak(samples), Synthesiser::kCeiling) << "too spiky for its loudness";

        if (recipe.loopSeconds > 0) {
            // The last sample runs straight into the first, so a jump between them would be heard
            // as a click.
            EXPECT_NEAR(samples.back(), samples.front(), 0.01);
            for (const Note& note : recipe.notes) {
                // Only an echo may begin past the end; anything later is a part with a bar too many.
                ASSERT_LT(note.start, recipe.loopSeconds + 1) << recipe.instruments[note.instrument].name;
            }
        } else {
            EXPECT_FALSE(clip.key.starts_with("music_")) << "a tune must loop";
            EXPECT_LT(Peak(samples.first(4)), 0.01);
            EXPECT_LT(Peak(samples.last(64)), 0.01);
        }
    }
}

}  // namespace
}  // namespace engine
