#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace game {

using namespace engine;

/// Plays a sound when the finger lifts from the button or toggle on the same object.
class ButtonClickSound : public Component {
public:
    AudioClip sound;

protected:
    void Start() override;
};

}  // namespace game
