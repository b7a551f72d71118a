#pragma once

#include "engine/graphics/ParticleSystem.h"

/// The particle effects that more than one template uses.
namespace content::effects {

using namespace engine;

/// Puts an effect on a new child.
ParticleSystem& Add(Object& parent, std::string name, ParticleSettings settings, Vec3 position = {});

// Bursts
ParticleSettings Dust();
ParticleSettings Hit();
ParticleSettings Confetti();
ParticleSettings Upgrade();
ParticleSettings Coins();

// These go on until they are stopped.
ParticleSettings Flames();
ParticleSettings Exhaust();
/// Slow glints that rise within a box of this size.
ParticleSettings Sparkles(Color color, Vec3 box);
/// Fills the air around the camera with a sprite of the fx folder.
ParticleSettings Weather(const char* sprite, Vec3 drift, Spread size, std::vector<Color> colors, float rate);

}  // namespace content::effects
