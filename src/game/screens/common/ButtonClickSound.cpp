/*
 * Connects the sound to the selectable on its own object, and does nothing if there is none.
 */
#include "game/screens/common/ButtonClickSound.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonClickSound::Start() {
    if (auto* selectable = Get<ui::Selectable>()) {
        selectable->onPointerUp.Connect(*this, [this] { Sounds().PlaySound(sound); });
    }
}

}  // namespace game
