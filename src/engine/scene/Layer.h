#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// 0 to 31. Cameras and physics queries choose objects by layer; the game names its own.
using Layer = int;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr Layer kUiLayer = 5;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= 1u << layer;
    }

    static constexpr LayerMask All() { return AllBut({}); }
    static constexpr LayerMask AllBut(LayerMask mask) {
        mask._bits = ~mask._bits;
        return mask;
    }

    constexpr bool Has(Layer layer) const { return _bits >> layer & 1; }

private:
    uint32_t _bits = 0;
};

}  // namespace engine
