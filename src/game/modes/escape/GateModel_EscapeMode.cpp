/*
 * Shows or hides a gate and its lock according to a preference, which a watched ad sets to 1.
 */
#include "game/modes/escape/GateModel_EscapeMode.h"

#include "engine/audio/SoundManager.h"
#include "engine/storage/Preferences.h"
#include "game/monetization/Extensions.h"

namespace game {

void GateModel_EscapeMode::UpdateState() {
    const bool closed = Preferences::GetInt(UnlockKey()) != 1;
    gateModel->SetActive(closed);
    lockObj->SetActive(closed);
}

void GateModel_EscapeMode::Unlock() {
    Extensions::ShowRewardVideo(*this, "escape_mode_unlock_gate", [this] {
        // Stored first, because UpdateState reads the preference. Gates of the same rarity share
        // the key.
        Preferences::SetInt(UnlockKey(), 1);
        UpdateState();
        Sounds().PlaySound(unlockSound);
    });
}

}  // namespace game
