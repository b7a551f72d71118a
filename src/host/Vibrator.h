#pragma once

#include "engine/core/Ref.h"

struct _SDL_Haptic;

namespace host {

/// Passes the game's vibrations to the first device that can rumble, if there is one.
class Vibrator : public engine::Referable {
public:
    Vibrator();
    ~Vibrator();

private:
    _SDL_Haptic* _device = nullptr;
};

}  // namespace host
