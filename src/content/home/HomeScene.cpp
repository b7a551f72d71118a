/*
 * Registers the home scene with a function that builds its garden, game controller, mode cards and
 * button canvas; the garden is centred on the player's starting position.
 */
#include "content/home/HomeScene.h"

#include "content/home/HomeGarden.h"
#include "content/home/HomeView.h"
#include "content/home/ModeSelection.h"
#include "content/world/PlayScene.h"
#include "game/core/GameConstants.h"
#include "game/world/GameController.h"

namespace content {
namespace {

using namespace game;

void BuildHomeScene() {
    AddHomeGarden(GameController::playerPositionBegin);
    AddGameController("music_home");
    AddModeSelection();
    AddHomeView();
}

}  // namespace

void RegisterHomeScene() {
    scenes::Register(GameConstants::HOME_SCENE, {.build = BuildHomeScene});
}

}  // namespace content
