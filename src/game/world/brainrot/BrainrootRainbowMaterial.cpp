/*
 * Advances a hue every frame and writes it to the model's emission at full saturation.
 */
#include "game/world/brainrot/BrainrootRainbowMaterial.h"

#include "engine/graphics/ModelRenderer.h"

namespace game {

void BrainrootRainbowMaterial::OnCreate() {
    _renderer = Require<ModelRenderer>();
    _hue = baseEmission.Hue();
}

void BrainrootRainbowMaterial::Update() {
    _hue += hueSpeed * Time::Delta();
    // Keeps the hue within one turn: 1.004 becomes 0.004.
    if (_hue > 1) _hue -= 1;
    _renderer->material.emission = Color::Hsv(_hue, 1, 1) * intensity;
}

}  // namespace game
