/*
 * Turns one 64-bit state into floats, integers, indices and points. The draws go through Next(),
 * so a result depends on the seed and on how many draws came before it.
 */
#include "engine/core/Random.h"

#include <numeric>

#include "engine/core/RunLocal.h"

namespace engine {

uint64_t Random::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw give 1.
    return static_cast<float>(Next() >> 40) / ((1 << 24) - 1);
}

int Random::Int(int min, int max) {
    return max <= min ? min : min + static_cast<int>(Index(max - min + 1));
}

size_t Random::Index(size_t count) {
    return count == 0 ? 0 : Next() % count;
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area; without it they would crowd round the
    // centre.
    const float radius = std::sqrt(Value());
    const float angle = Float(0, 2 * kPi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

size_t Random::Weighted(std::span<const float> weights) {
    return WeightedIndex(weights, Float(0, std::accumulate(weights.begin(), weights.end(), 0.f)));
}

size_t WeightedIndex(std::span<const float> weights, float roll) {
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (roll <= sum) return i;
    }
    return weights.empty() ? 0 : weights.size() - 1;
}

Random& Rng() {
    return RunLocal<Random>();
}

}  // namespace engine
