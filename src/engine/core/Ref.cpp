#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Counters {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

/// Never freed: a static `Ref` may be read while the process exits.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

}  // namespace

Referable::Referable() {
    auto& [all, unused] = TheCounters();
    if (unused.empty()) unused.push_back(&all.emplace_back(0));
    _generation = unused.back();
    unused.pop_back();
}

Referable::~Referable() {
    ++*_generation;
    TheCounters().unused.push_back(_generation);
}

void ThrowAbsentRef() {
    throw std::logic_error("followed a reference to nothing, or to something destroyed");
}

}  // namespace engine
