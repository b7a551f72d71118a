/*
 * Keeps the live drawables in one vector without order, where each knows its own index so that it
 * can leave without a search.
 */
#include "engine/graphics/Drawable.h"

namespace engine {
namespace {

struct LiveDrawables : std::vector<Drawable*> {};

}  // namespace

const std::vector<Drawable*>& Drawable::AllLive() {
    return RunLocal<LiveDrawables>();
}

void Drawable::OnEnable() {
    auto& live = RunLocal<LiveDrawables>();
    _slot = live.size();
    live.push_back(this);
}

void Drawable::OnDisable() {
    auto& live = RunLocal<LiveDrawables>();
    live[_slot] = live.back();
    // The one moved into the gap must learn its new index, or its own removal would take out
    // another.
    live[_slot]->_slot = _slot;
    live.pop_back();
}

}  // namespace engine
