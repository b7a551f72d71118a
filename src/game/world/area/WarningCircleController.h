#pragma once

#include "engine/core/Color.h"
#include "game/world/Fwd.h"

namespace game {

/// The circle that swells around the player at a theft, fades and returns to the pool.
class WarningCircleController : public Component {
public:
    float expandDuration = 1;
    float shrinkDuration = 2;
    float startScale = 0.2f;
    float peakScale = 2.5f;
    float endScale = 0;
    Color warningColor{1, 0, 0, 0.6f};

    void SetColor(Color color);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    Ref<ModelRenderer> _renderer;
    float _time = 0;
};

}  // namespace game
