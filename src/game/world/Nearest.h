#pragma once

#include "engine/core/Math.h"

namespace game {

/// Of the objects or components that `accepts` lets through, the one nearest to a point, the first among equals.
/// The list holds pointers or `Ref`s, and so does the result, which is null when there is none.
template <class List, class Filter>
typename List::value_type Nearest(const List& candidates, engine::Vec3 from, Filter accepts) {
    typename List::value_type best{};
    float bestDistance = 0;
    for (const auto& candidate : candidates) {
        if (!candidate || !accepts(*candidate)) continue;
        const float distance = engine::DistanceSquared(candidate->Position(), from);
        if (best && distance >= bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

}  // namespace game
