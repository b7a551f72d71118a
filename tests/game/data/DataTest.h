#pragma once

#include <gmock/gmock.h>

#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/data/SettingController.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace test {

using namespace game;

/// The data services and the shipped tables, with no scene around them.
class DataTest : public EngineTest {
protected:
    /// Begins a new run on the same data folder and loads one service.
    template <class Service>
    Service& Boot() {
        Restart();
        RegisterTables();
        Object::Create("GameModeManager").Add<GameModeManager>();
        GameSingleton::Instance();
        return Load<Service>();
    }

    template <class Service>
    Service& Load() {
        Service& service = ServiceLocator::Resolve<Service>();
        const Handle loading = Launch(service, service.Start());
        while (loading.IsRunning()) Step();
        return service;
    }

    static void Select(GameMode mode) { GameModeManager::Instance()->gameModeSelected = mode; }

    static constexpr GameMode kMain = GameMode::DontWakeBrainrot;
    static constexpr GameMode kEscape = GameMode::EscapeTsunamiForBrainrots;
    static constexpr GameMode kFind = GameMode::FindTheBrainrot2;
};

}  // namespace test
