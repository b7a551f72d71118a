#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/audio/Oscillator.h"

namespace engine {

/// Turns a recipe into samples in small pieces of work, so that a long tune can be spread over frames. The recipe must
/// outlive it.
class Synthesiser {
public:
    /// No sample goes beyond this, even where the sound then falls short of its loudness.
    static constexpr float kCeiling = 0.8f;

    explicit Synthesiser(const Recipe& recipe);

    bool IsDone() const { return _scaled > 0 && _scaled == _samples.size(); }
    /// Does the next piece of the work, if any is left.
    void Advance();
    /// Does all that is left. The samples then stay where they are for as long as this object lives.
    std::span<const float> Finish();

private:
    const Samples& SamplesOf(const Note& note);
    void Mix(const Note& note);
    void MeasureSlice();
    void ScaleSlice();

    const Recipe& _recipe;
    size_t _loopSamples;  ///< 0 for a sound that ends.
    Samples _samples;
    /// By instrument, pitch and length: a tune of thousands of notes has about a hundred different ones.
    std::map<std::tuple<int, float, float>, Samples> _knownNotes;

    /// How far the three passes have come: over the notes, and twice over the samples.
    size_t _mixed = 0, _measured = 0, _scaled = 0;
    float _peak = 0;
    double _windowEnergy = 0, _mostEnergy = 0;
};

}  // namespace engine
