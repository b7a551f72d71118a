#pragma once

#include "game/core/GameMode.h"
#include "game/core/Singleton.h"

namespace game {

/// Tells everyone which mode was chosen last. The loading scene makes it, and it lasts for the whole run.
class GameModeManager : public Singleton<GameModeManager> {
public:
    GameMode gameModeSelected = GameMode::DontWakeBrainrot;

    /// Throws, and changes nothing, when the text is not the name of a mode.
    void SetGameModeSelected(const std::string& gameMode);

    bool IsDontWeakMode() const { return gameModeSelected == GameMode::DontWakeBrainrot; }
    bool IsEscapeMode() const { return gameModeSelected == GameMode::EscapeTsunamiForBrainrots; }
    bool IsFindMode() const { return !IsDontWeakMode() && !IsEscapeMode(); }
};

}  // namespace game
