#pragma once

namespace engine {
class Scenery;
}

namespace content {

/// How thickly frost covers bare ground, and a scenery with things on it that must still be told apart.
inline constexpr float kHardFrost = 0.78f, kLightFrost = 0.35f;

/// The cycle of environments. Its day has the sky and the sun that the scene has been given so far, and `ground` is
/// what freezes over.
void AddWeather(engine::Scenery& ground, float frost);

}  // namespace content
