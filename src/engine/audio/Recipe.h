#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, Lowpass, Bandpass };

/// One oscillator of an instrument, with its envelope and its filter. Times are seconds, pitches semitones and rates
/// hertz. Whatever moves "over" a time has gone two thirds of its way by then.
struct Tone {
    Wave wave = Wave::Sine;
    float level = 1;
    float shift = 0;  ///< Added to the note's pitch.

    float attack = 0.003f;
    float decay = 0;  ///< The level falls to `sustain` over this time; 0 holds it.
    float sustain = 0;
    float release = 0.04f;  ///< The fade after the note's end.

    float slide = 0;  ///< The pitch moves this far over `slideTime`.
    float slideTime = 0.1f;
    float vibrato = 0;
    float vibratoRate = 6;
    float tremolo = 0;  ///< 0..1.
    float tremoloRate = 8;

    /// Radians by which a second sine, at `ringRatio` times the frequency, bends a sine; dies away over `ringTime`.
    float ring = 0;
    float ringRatio = 2;
    float ringTime = 0.2f;

    Filter filter = Filter::None;
    float cutoff = 0;
    float resonance = 0.7f;
    float sweep = 0;  ///< The cutoff moves this many octaves over `sweepTime`.
    float sweepTime = 0.1f;
};

struct Instrument {
    std::string name;
    std::vector<Tone> tones;
};

struct Note {
    int instrument = 0;
    float pitch = 0;  ///< Semitones above the A of 440 Hz.
    float start = 0;
    float length = 0;
    float level = 1;
};

/// What a sound is made of: a file in assets/sounds, which docs/sounds.md describes.
struct Recipe {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;  ///< Never empty.
    float loudness = -18;     ///< Of the loudest tenth of a second, in decibels of full scale.
    float loopSeconds = 0;    ///< What rings on past this wraps round to the start; 0 for a sound that ends.
};

/// Kept for the life of the process. Throws `std::runtime_error`, naming the file and the line.
const Recipe& LoadRecipe(const AudioClip& clip);

/// Every clip that has a recipe, by key.
std::vector<AudioClip> AllClips();

}  // namespace engine
