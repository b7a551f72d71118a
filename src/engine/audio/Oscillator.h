#pragma once

#include <vector>

#include "engine/audio/Recipe.h"

namespace engine {

/// Samples a second, of one channel.
inline constexpr int kSampleRate = 44100;

/// Full scale is -1..1.
using Samples = std::vector<float>;

constexpr size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5f);
}

/// Adds a tone, held for `length` seconds and then released, to the start of `samples`, which grows to hold it. The
/// tone begins and ends in silence.
void AddTone(const Tone& tone, float pitch, float length, Samples& samples);

}  // namespace engine
