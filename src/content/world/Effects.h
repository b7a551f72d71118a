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

}  // namespace content::effects
