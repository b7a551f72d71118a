/*
 * Fills the engine with the game's tables, templates, popups and scenes, then starts monetization
 * and requests the first scene. StartGame registers everything before it loads anything, because a
 * scene is asked for by name and built later from what was registered. BuildVersion stands apart
 * and supplies a default for GameOptions.
 */
#include "content/Game.h"

#include "content/escape/EscapeScene.h"
#include "content/find/CandyPeaks.h"
#include "content/find/Canyon.h"
#include "content/find/ToyTown.h"
#include "content/home/HomeScene.h"
#include "content/home/HomeView.h"
#include "content/loading/LoadingScene.h"
#include "content/monetization/Monetization.h"
#include "content/popups/CoinPopups.h"
#include "content/popups/CollectionPopup.h"
#include "content/popups/DefencePopups.h"
#include "content/popups/FindPopups.h"
#include "content/popups/GearPopup.h"
#include "content/popups/MessagePopups.h"
#include "content/popups/SettingPopup.h"
#include "content/popups/ShopPopup.h"
#include "content/steal/StealScene.h"
#include "content/world/BrainrotTemplates.h"
#include "content/world/Companions.h"
#include "content/world/PlayerTemplates.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameConstants.h"
#include "game/data/Tables.h"

namespace content {
namespace {

void RegisterContent() {
    game::RegisterTables();

    // Templates and popups
    RegisterPlayerTemplates();
    RegisterCompanionTemplates();
    RegisterBrainrotTemplates();
    RegisterHomeView();
    RegisterMessagePopups();
    RegisterShopPopup();
    RegisterGearPopup();
    RegisterCollectionPopup();
    RegisterSettingPopup();
    RegisterCoinPopups();
    RegisterFindPopups();
    RegisterDefencePopups();

    // Scenes
    RegisterLoadingScene();
    RegisterHomeScene();
    RegisterStealScene();
    RegisterEscapeScene();
    RegisterToyTown();
    RegisterCanyon();
    RegisterCandyPeaks();
}

}  // namespace

std::string BuildVersion() {
    // GameOptions takes this as its default appVersion, so a change here also changes which remote
    // switches are on.
    return BRAINROT_VERSION;
}

void StartGame(const GameOptions& options) {
    RegisterContent();
    StartMonetization(options);
    // Only the loading scene is asked for here; a new scene needs its own line in RegisterContent
    // before other code can load it by name.
    engine::scenes::Load(game::GameConstants::LOADING_SCENE);
}

}  // namespace content
