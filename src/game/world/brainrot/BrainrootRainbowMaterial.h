#pragma once

#include "engine/core/Color.h"
#include "game/world/Fwd.h"

namespace game {

/// Makes the model on its object glow through all the hues in turn.
class BrainrootRainbowMaterial : public Component {
public:
    Color baseEmission = kWhite;  ///< Gives the first hue.
    float intensity = 2;
    float hueSpeed = 0.5f;  ///< Turns a second.

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<ModelRenderer> _renderer;
    float _hue = 0;
};

}  // namespace game
