/*
 * Connects to the vibration signal only once a haptic device is open and ready to rumble, so the
 * handler never meets a null device.
 */
#include "host/Vibrator.h"

#include <SDL.h>

#include "engine/core/App.h"

namespace host {

Vibrator::Vibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    _device = SDL_HapticOpen(0);
    if (!_device || SDL_HapticRumbleInit(_device) != 0) return;
    engine::App().onVibrate.Connect(
        *this, [this](int milliseconds) { SDL_HapticRumblePlay(_device, 1, static_cast<Uint32>(milliseconds)); });
}

Vibrator::~Vibrator() {
    // Closed while its subsystem is still up.
    if (_device) SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace host
