/*
 * Evaluates the data of an animation controller: a track's value at a moment, a condition's truth,
 * and the model bones that the slots refer to.
 */
#include "engine/graphics/AnimationController.h"

#include <cstdint>

#include "engine/graphics/Model.h"

namespace engine {

int NameHash(std::string_view name) {
    // 32-bit FNV-1a.
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

Vec3 AnimationTrack::ValueAt(float progress, bool loop) const {
    const float time = loop ? glm::fract(progress - delay) : progress - delay;
    // Needs at least one key, in rising order; `next` is the first key after `time`.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const bool beforeFirst = next == keys.begin(), afterLast = next == keys.end();
    if (!loop && (beforeFirst || afterLast)) return (beforeFirst ? keys.front() : keys.back()).value;

    // A looping track wraps round: with keys at 0.25 and 0.75, time 0.9 blends from 0.75 to 1.25,
    // and time 0.1 from -0.25 to 0.25.
    const Key from = beforeFirst ? Key{keys.back().time - 1, keys.back().value} : next[-1];
    const Key to = afterLast ? Key{keys.front().time + 1, keys.front().value} : *next;
    return to.time > from.time ? Lerp(from.value, to.value, glm::smoothstep(from.time, to.time, time)) : to.value;
}

bool AnimationController::Condition::Holds(float value) const {
    switch (test) {
        case Test::Set: return value != 0;
        case Test::Unset: return value == 0;
        case Test::Above: return value > limit;
        case Test::Below: return value < limit;
    }
    return false;
}

const std::vector<int>& AnimationController::BonesOf(const Model& model) const {
    // Kept by the model's address; slots already looked up are not searched again.
    auto& bones = _bindings[&model];
    while (bones.size() < slots.size()) bones.push_back(model.FindBone(slots[bones.size()].bone));
    return bones;
}

}  // namespace engine
