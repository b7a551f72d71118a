#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// A small generator whose sequence is the same on every platform. Content that must look the same in every run
/// seeds its own; the rules draw from `Rng()`.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _state(seed) {}

    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max], both ends included.
    float Float(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` to `max`, both included.
    int Int(int min, int max);
    /// From 0 to `count` - 1; 0 when `count` is 0.
    size_t Index(size_t count);
    Vec2 InsideUnitCircle();

    /// An index drawn in proportion to its weight; see `WeightedIndex`.
    size_t Weighted(std::span<const float> weights);

    /// One item of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Index(list.size()));
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[Index(count)]);
    }

private:
    uint64_t Next();

    uint64_t _state;
};

/// The first index whose running sum of weights reaches `roll`; the last one when none does, and 0 without weights.
size_t WeightedIndex(std::span<const float> weights, float roll);

/// The run's random source, seeded by the engine.
Random& Rng();

}  // namespace engine
