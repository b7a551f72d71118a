/*
 * Animates a pooled circle by elapsed time: each frame advances the clock, derives size and
 * opacity from it, and despawns the object once both phases are over.
 */
#include "game/world/area/WarningCircleController.h"

#include "engine/graphics/ModelRenderer.h"
#include "engine/scene/Pool.h"

namespace game {

void WarningCircleController::OnCreate() {
    _renderer = GetObject().GetInChildren<ModelRenderer>();
}

void WarningCircleController::OnEnable() {
    // A reused circle still holds the time of its last run and would vanish at once.
    _time = 0;
    Apply();
}

void WarningCircleController::Update() {
    _time += Time::Delta();
    Apply();
    if (_time >= expandDuration + shrinkDuration) pool::Despawn(GetObject());
}

void WarningCircleController::SetColor(Color color) {
    warningColor = color;
    Apply();
}

void WarningCircleController::Apply() {
    // With the defaults, 2 s gives 0.5, so alpha 0.6 drops to 0.3.
    const float faded = Clamp01((_time - expandDuration) / shrinkDuration);
    const float grown = Lerp(startScale, peakScale, _time / expandDuration);
    GetObject().SetLocalScale(Lerp(grown, endScale, faded));
    _renderer->material.tint = warningColor.WithAlpha(warningColor.a * (1 - faded));
}

}  // namespace game
