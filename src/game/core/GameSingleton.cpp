/*
 * Sets the log switches, registers the run's services and sets the frame pacing, once, when the
 * persistent instance is created. The switches come first, so whatever a service logs while it is
 * constructed already obeys them.
 */
#include "game/core/GameSingleton.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/core/SimpleViewController.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/data/SettingController.h"

namespace game {
namespace {

constexpr int kStartUpFrameRate = 60;

// The comma fold runs from left to right, so services are constructed in the order listed, each
// registered under its own concrete type.
template <class... Services>
void RegisterServices() {
    (ServiceLocator::Register(std::make_shared<Services>()), ...);
}

}  // namespace

void GameSingleton::OnCreate() {
    PersistentSingleton::OnCreate();
    // A duplicate object must stop here: registering again would replace the live services with
    // fresh ones.
    if (!IsInstance()) return;
    InitServices();
    App().targetFrameRate = kStartUpFrameRate;
    App().verticalSync = false;
}

void GameSingleton::InitServices() {
    log::Switches& switches = log::Settings();
    switches.info = switches.warning = switches.error = GameConstants::SHOW_LOG;
    RegisterServices<BrainRootDataController, SettingController, SkinShopDataController, WingDataController,
                     PetDataController, GearDataController, RebuildDataController, PlayerDataController, AssetLoader,
                     SimpleViewController>();
}

}  // namespace game
