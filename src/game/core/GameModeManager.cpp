/*
 * Selects a mode by its name; case counts, so "findthebrainrot1" throws.
 */
#include "game/core/GameModeManager.h"

#include <stdexcept>

namespace game {

void GameModeManager::SetGameModeSelected(const std::string& gameMode) {
    const auto mode = ParseGameMode(gameMode);
    if (!mode) throw std::invalid_argument("\"" + gameMode + "\" is not a game mode");
    gameModeSelected = *mode;
}

}  // namespace game
