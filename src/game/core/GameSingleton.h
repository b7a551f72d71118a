#pragma once

#include "engine/core/Sprite.h"
#include "game/core/Singleton.h"

namespace game {

class BaseManager;
class BossAreaSleep;
class HomeViewController;
class PlayAreaController;
class ThirdPersonController;
class TutorialController;
class WayPoint;

/// Registers the services when it is created, and then holds the main objects of whichever scene is loaded. Those
/// enter themselves here, and read as absent once their scene has gone.
class GameSingleton : public PersistentSingleton<GameSingleton> {
public:
    Sprite steelBtnSprite;  ///< The face of the brainrots' steal button.
    bool inHomeView = false;

    Ref<PlayAreaController> playAreaController;
    Ref<BaseManager> baseManager;
    Ref<HomeViewController> homeViewController;
    Ref<ThirdPersonController> thirdPersonController;
    Ref<game::WayPoint> WayPoint;
    Ref<game::BossAreaSleep> BossAreaSleep;
    Ref<game::TutorialController> TutorialController;

protected:
    void OnCreate() override;

private:
    static void InitServices();
};

}  // namespace game
