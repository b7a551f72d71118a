#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Sun {
    Vec3 direction{0.45f, -0.8f, 0.4f};  ///< In which its light travels.
    Color color{0.44f, 0.40f, 0.32f};    ///< Black for no sun.
};

/// Light from all round: `sky` on what faces up, `ground` on what faces down.
struct Ambient {
    Color sky{0.68f, 0.71f, 0.78f};
    Color ground{0.62f, 0.58f, 0.60f};
};

/// Exponential fog, measured from the camera's focus.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f};
    float density = 0.01f;
    float maxOpacity = 0.62f;  ///< So that the thickest fog can still be played in.
};

/// A gradient with things on it. Distant scenery takes on a haze of the horizon's colour.
struct Sky {
    Color zenith = Color::Hex(0x2b8cf5);
    Color horizon = Color::Hex(0xc4ecff);
    int clouds = 24;
    Color cloudColor = kWhite;
    int stars = 0;
    Color orb = Color::Hex(0xfff6c2);  ///< The disc of the sun or moon; `kClear` for none.

    static Sky Night() { return {Color::Hex(0x0a1038), Color::Hex(0x34477e), 6, Color::Hex(0x55639c), 420, kWhite}; }
    static Sky Overcast() { return {Color::Hex(0x8fb0d4), Color::Hex(0xe9f2f9), 34, Color::Hex(0xf6f9ff), 0, kClear}; }

    bool operator==(const Sky&) const = default;
};

/// Level ground on which all else stands, covering `area` at `height` without a gap, as the top of a `Scenery` that
/// is its `backdrop`. Where it fills the bottom of a picture, it is painted there in place of the sky.
struct Ground {
    Rect area;
    float height = 0;
};

/// The light and weather of the active scene. Every scene starts from these defaults, a sunny day.
struct RenderSettings {
    Sun sun;
    Ambient ambient;
    Fog fog;
    Sky sky;
    float skyRotation = 0;  ///< Degrees about the vertical axis.
    std::optional<Ground> ground;

    static RenderSettings& Current();
};

}  // namespace engine
