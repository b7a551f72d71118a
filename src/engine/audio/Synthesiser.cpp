/*
 * Builds a sound in steps, one for each call of `Advance`: mix a note, drop a cached note, measure
 * a slice of samples, or scale one. The order matters, since the gain rests on the peak and energy
 * of the whole mix. `Finish` repeats the steps until the scaling has reached the last sample.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kLoudnessWindow = SampleCount(0.1f);
constexpr size_t kSliceSamples = SampleCount(1);

}  // namespace

Synthesiser::Synthesiser(const Recipe& recipe) : _recipe(recipe), _loopSamples(SampleCount(recipe.loopSeconds)) {
    _samples.reserve(_loopSamples);
}

void Synthesiser::Advance() {
    if (_mixed < _recipe.notes.size()) {
        Mix(_recipe.notes[_mixed++]);
    } else if (!_knownNotes.empty()) {
        _knownNotes.erase(_knownNotes.begin());
        // A loop keeps the silence after its last note, so the buffer is padded with zeros to the
        // full loop length.
        _samples.resize(std::max(_samples.size(), _loopSamples));
    } else if (_measured < _samples.size()) {
        MeasureSlice();
    } else {
        ScaleSlice();
    }
}

std::span<const float> Synthesiser::Finish() {
    while (!IsDone()) Advance();
    return _samples;
}

const Samples& Synthesiser::SamplesOf(const Note& note) {
    Samples& samples = _knownNotes[{note.instrument, note.pitch, note.length}];
    // The lookup has just added an empty entry if this note is new; its tones are then added into
    // that one buffer.
    if (samples.empty()) {
        for (const Tone& tone : _recipe.instruments[note.instrument].tones) {
            AddTone(tone, note.pitch, note.length, samples);
        }
    }
    return samples;
}

void Synthesiser::Mix(const Note& note) {
    std::span<const float> rest = SamplesOf(note);
    // A note that passes the end of a loop goes on at its start. In a loop of 1000 samples, 250
    // samples from 900 on fill 900 to 999, then 0 to 149. A sound that ends has no such limit.
    const size_t wrap = _loopSamples > 0 ? _loopSamples : SIZE_MAX;
    for (size_t at = SampleCount(note.start) % wrap; !rest.empty(); at = 0) {
        const size_t count = std::min(rest.size(), wrap - at);
        _samples.resize(std::max(_samples.size(), at + count));
        for (size_t i = 0; i < count; ++i) _samples[at + i] += note.level * rest[i];
        rest = rest.subspan(count);
    }
}

void Synthesiser::MeasureSlice() {
    for (const size_t end = std::min(_measured + kSliceSamples, _samples.size()); _measured < end; ++_measured) {
        const float entering = _samples[_measured];
        const float leaving = _measured < kLoudnessWindow ? 0 : _samples[_measured - kLoudnessWindow];
        // Keeps a running sum of squares over the last window: each sample adds its square, and
        // the one that drops out takes its own away.
        _windowEnergy += entering * entering - leaving * leaving;
        _mostEnergy = std::max(_mostEnergy, _windowEnergy);
        _peak = std::max(_peak, std::abs(entering));
    }
}

void Synthesiser::ScaleSlice() {
    const auto loudest = static_cast<float>(std::sqrt(_mostEnergy / kLoudnessWindow));
    // Loudness is in decibels, so -20 asks for a level of 0.1. With a loudest window of 0.05 that
    // means a gain of 2, but a peak of 0.5 allows only 1.6, and the smaller wins. Silence gets 0,
    // which avoids dividing by zero.
    const float gain = _peak > 0 ? std::min(std::pow(10.f, _recipe.loudness / 20) / loudest, kCeiling / _peak) : 0;
    for (const size_t end = std::min(_scaled + kSliceSamples, _samples.size()); _scaled < end; ++_scaled) {
        _samples[_scaled] *= gain;
    }
}

}  // namespace engine
