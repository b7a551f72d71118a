/*
 * Animates loading labels in two ways: a looping fade and swell with a dot count, and a set of
 * staggered lifts. `Play` puts the label back to its resting look before it replaces the sequence.
 */
#include "game/screens/loading/LoadingTextEffects.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int kMostDots = 3;
constexpr float kSecondsPerLetter = 0.1f;

}  // namespace

void LoadingTextAnimator::Play() {
    const Ref<ui::Text> label = loadingText;
    label->text = baseText;
    label->color.a = 0;
    label->GetObject().SetLocalScale(1);
    _sequence.Replace(tween::Sequence(*this)
                          .Add(Tween(*label, fadeDuration, [label](float t) { label->color.a = t; }))
                          .With(tween::Scale(label->GetObject(), pulseScale, pulseDuration))
                          .Wait(dotInterval)
                          .Call([this] { UpdateDots(); })
                          .Looped());
}

void LoadingTextAnimator::UpdateDots() {
    // The count runs 1, 2, 3, 0 and round again. The text is rebuilt from `baseText` each time, so
    // dots do not pile up.
    _dotCount = (_dotCount + 1) % (kMostDots + 1);
    loadingText->text = baseText + std::string(_dotCount, '.');
}

void LoadingTextWave::Start() {
    Object& label = text->GetObject();
    Vec3 lifted = label.LocalPosition();
    lifted.y = amplitude;
    // A letter of UTF-8 begins with any byte but a continuation byte.
    const auto letters = std::ranges::count_if(text->text, [](char byte) { return (byte & 0xC0) != 0x80; });
    // The letter é is the bytes 0xC3 0xA9, of which only the first is counted, so it adds one
    // move.
    for (std::ptrdiff_t letter = 0; letter < letters; ++letter) {
        tween::LocalMove(label, lifted, duration).Delayed(static_cast<float>(letter) * kSecondsPerLetter);
    }
    log::Info("Test");
}

}  // namespace game
