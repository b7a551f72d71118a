/*
 * Synthesizes one tone and mixes it into a sample buffer. `AddTone` works in blocks: it tunes a
 * `Waveform` and a `SweptFilter` to the time at the block's end, then runs each raw sample through
 * the filter and a ramped level. Both must be tuned before their first sample, since their strides
 * and gains start at 0. Results are added to what the buffer holds, so several tones can share it.
 */
#include "engine/audio/Oscillator.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

/// Pitch, cutoff and level are worked out once for this many samples.
constexpr size_t kBlockSamples = 32;
constexpr float kConcertPitch = 440;
// 19845 Hz, below half the sample rate, where the filter's tangent would blow up and a wave could
// no longer be represented.
constexpr float kHighestFrequency = 0.45f * kSampleRate;

float SineOfTurns(float turns) {
    return std::sin(2 * kPi * turns);
}

/// Goes from 1 toward 0.
float Dying(float time, float over) {
    return std::exp(-time / over);
}

float SmoothRise(float share) {
    return glm::smoothstep(0.f, 1.f, share);
}

// The level is a product of factors, so a note released during its attack still fades without a
// jump. `SmoothRise` clamps its input: the last factor is 1 while the note is held and reaches 0
// at `length + release`. A tremolo of 0.4 swings the level between 0.6 and 1.
float LevelAt(const Tone& tone, float time, float length) {
    const float body = tone.decay > 0 ? Lerp(tone.sustain, 1.f, Dying(time, tone.decay)) : 1;
    const float tremble = 1 - tone.tremolo * (1 + SineOfTurns(time * tone.tremoloRate)) / 2;
    return tone.level * SmoothRise(time / tone.attack) * body * tremble *
           SmoothRise(1 - (time - length) / tone.release);
}

float FrequencyAt(const Tone& tone, float time, float pitch) {
    const float slide = tone.slide * (1 - Dying(time, tone.slideTime));
    const float vibrato = tone.vibrato * SineOfTurns(time * tone.vibratoRate);
    // Offsets are summed in semitones before the conversion: 0 gives 440 Hz and 12 gives 880.
    return std::min(kConcertPitch * std::exp2((pitch + tone.shift + slide + vibrato) / 12), kHighestFrequency);
}

/// A tone's raw wave.
class Waveform {
public:
    Waveform(const Tone& tone, uint64_t seed) : _tone(tone), _noise(seed) {}

    void Tune(float time, float pitch) {
        _stride = FrequencyAt(_tone, time, pitch) / kSampleRate;
        // `ring` is in radians and the phases are in turns, hence the division.
        _ringTurns = _tone.ring * Dying(time, _tone.ringTime) / (2 * kPi);
    }

    float Next() {
        _phase = glm::fract(_phase + _stride);
        switch (_tone.wave) {
            case Wave::Sine: return SineOfTurns(_phase + NextRing());
            case Wave::Triangle: return 4 * std::abs(_phase - 0.5f) - 1;
            // Two saws half a turn apart cancel their slopes: at 0.25 this is -0.5 - 0.5 = -1, at
            // 0.75 it is 1. Both edges inherit the rounding of `Saw`.
            case Wave::Square: return Saw(_phase) - Saw(glm::fract(_phase + 0.5f));
            case Wave::Saw: return Saw(_phase);
            case Wave::Noise: return _noise.Float(-1, 1);
        }
        return 0;
    }

private:
    float NextRing() {
        if (_tone.ring == 0) return 0;
        // Moves with the tone's own stride, so the ratio holds through slides and vibrato.
        _ringPhase = glm::fract(_ringPhase + _stride * _tone.ringRatio);
        return _ringTurns * SineOfTurns(_ringPhase);
    }

    /// The drop is rounded off over a sample on each side; a sharp one would alias into sour overtones.
    float Saw(float phase) const {
        // Each term is nonzero only within one stride of the wrap, and both bring the wave to 0
        // there, so the two sides meet.
        const float after = std::max(1 - phase / _stride, 0.f), before = std::max(1 - (1 - phase) / _stride, 0.f);
        return 2 * phase - 1 + after * after - before * before;
    }

    const Tone& _tone;
    Random _noise;
    float _phase = 0, _stride = 0;  ///< Turns, and turns a sample.
    float _ringPhase = 0, _ringTurns = 0;
};

/// A two-pole state-variable filter, in the form that stays stable while its cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const Tone& tone) : _tone(tone), _damping(1 / tone.resonance) {}

    void Tune(float time) {
        const float cutoff = _tone.cutoff * std::exp2(_tone.sweep * (1 - Dying(time, _tone.sweepTime)));
        _gain = std::tan(kPi * std::min(cutoff, kHighestFrequency) / kSampleRate);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    float Pass(float input) {
        if (_tone.filter == Filter::None) return input;
        const float high = (input - (_damping + _gain) * _bandState - _lowState) * _scale;
        const float band = _gain * high + _bandState;
        const float low = _gain * band + _lowState;
        _bandState = _gain * high + band;
        _lowState = _gain * band + low;
        // Multiplying by the damping keeps the band's peak at 1 whatever the resonance.
        return _tone.filter == Filter::Lowpass ? low : band * _damping;
    }

private:
    const Tone& _tone;
    float _damping;
    float _gain = 0, _scale = 0;
    float _bandState = 0, _lowState = 0;
};

}  // namespace

void AddTone(const Tone& tone, float pitch, float length, Samples& samples) {
    // Always rounds up past the end of the release, so the last ramp lands on 0. For 0.1 s, 4410
    // samples become 138 blocks, or 4416.
    const size_t count = (SampleCount(length + tone.release) / kBlockSamples + 1) * kBlockSamples;
    samples.resize(std::max(samples.size(), count));
    // Each noise of a sound has its own seed, so that two do not ring against each other.
    Waveform waveform(tone, count + static_cast<uint64_t>(std::abs(pitch + tone.cutoff)));
    SweptFilter filter(tone);
    float level = 0;
    for (size_t block = 0; block < count; block += kBlockSamples) {
        const float time = static_cast<float>(block + kBlockSamples) / kSampleRate;
        waveform.Tune(time, pitch);
        filter.Tune(time);
        // The level runs in a straight line to its value at the block's end, which avoids audible
        // steps between blocks.
        const float rise = (LevelAt(tone, time, length) - level) / kBlockSamples;
        for (size_t i = block; i < block + kBlockSamples; ++i) {
            level += rise;
            samples[i] += level * filter.Pass(waveform.Next());
        }
    }
}

}  // namespace engine
