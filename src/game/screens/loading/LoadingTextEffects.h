#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace game {

using namespace engine;

/// Fades a label in while it swells, over and over, and counts up to three dots after it. Times are seconds.
class LoadingTextAnimator : public Component {
public:
    Ref<ui::Text> loadingText;
    std::string baseText = "Loading";
    float dotInterval = 0.4f;
    float fadeDuration = 1.2f;
    float pulseScale = 1.05f;
    float pulseDuration = 0.6f;

    void Play();

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { _sequence.Stop(); }

private:
    void UpdateDots();

    int _dotCount = 0;
    Handle _sequence;
};

/// Lifts a label in a ripple of moves, one for each of its letters.
class LoadingTextWave : public Component {
public:
    Ref<ui::Text> text;
    float amplitude = 10;   ///< Canvas units.
    float duration = 0.5f;  ///< Seconds for one move.

protected:
    void Start() override;
};

}  // namespace game
