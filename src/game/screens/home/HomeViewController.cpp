/*
 * Wires the home bar and decides which of its buttons suit the current scene. Start connects the
 * signals, hides what is shown only on demand and publishes the controller through GameSingleton;
 * each time the view starts to show, ActionOnShow chooses the buttons again and brings in the bars
 * after a delay. Scene and mode are asked for afresh at those points rather than stored.
 */
#include "game/screens/home/HomeViewController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/Popups.h"
#include "game/core/Utilities.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MonetizeManager.h"
#include "game/screens/home/DisplayCoins.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/world/GameController.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kBarDelaySeconds = 1;

/// The selection outlasts its scene, so at home it does not count.
bool IsOnFindMap() {
    return MonetizeManager::IsGamePlayScene() && GameModeManager::Instance()->IsFindMode();
}

}  // namespace

void HomeViewController::OnCreate() {
    if (!currentCanvas) currentCanvas = GetObject().GetInParents<ui::Canvas>();
}

void HomeViewController::Start() {
    // Without a ui::View on the same object, neither the show and hide signals nor the buttons are
    // connected.
    if (auto* view = Get<ui::View>()) {
        view->onShowStart.Connect(*this, &HomeViewController::ActionOnShow);
        view->onHideStart.Connect(*this, [] { GameSingleton::Instance()->inHomeView = false; });
        WireButtons();
    }
    ActiveDropButton(false);
    txtCooldownJectpack->GetObject().Parent()->SetActive(false);
    GameSingleton::Instance()->homeViewController = this;
    // The manager is used without a null check, so this must stay behind the test for a find map.
    if (IsOnFindMap()) {
        FindTheBrainrotManager::Instance()->OnUsingBoost.Connect(*this, &HomeViewController::OnShowCooldownJectpack);
    }
    // Transparent until OnShowNotiFindMode fades it in.
    iconBrainrotCvs->alpha = 0;
    // Find mode has no coin of its own, so the counter is hidden there as well as at home.
    _displayCoins->SetActive(!MonetizeManager::IsHomeScene() && !IsOnFindMap());
    handTUT->SetActive(false);
}

void HomeViewController::WireButtons() {
    const std::pair<Ref<ui::Button>, const char*> openers[] = {{skinShopButton, GameConstants::POPUP_SKINSHOP_NAME},
                                                               {collectionButton, GameConstants::POPUP_COLLECT_NAME},
                                                               {rebuildButton, GameConstants::POPUP_REBUILD_NAME},
                                                               {gearButton, GameConstants::POPUP_GEAR_NAME}};
    for (const auto& opener : openers) {
        // The name is copied into the handler, because the openers array is gone by the time of a
        // click.
        opener.first->onPointerUp.Connect(*this, [popup = opener.second] { OpenPopup(popup); });
    }
    settingButton->onPointerUp.Connect(settingButton->Require<SettingButton>(), &SettingButton::OnClick);
    // The player's controller is looked up at the click, not when the button is wired.
    dropButton->onPointerUp.Connect(*this, [] { GameSingleton::Instance()->thirdPersonController->DropBrainRoot(); });
    homeButton->onPointerUp.Connect(*this, &HomeViewController::BackHome);
}

void HomeViewController::ActionOnShow() {
    GameSingleton::Instance()->inHomeView = true;
    ActiveButtons();
    const auto showBars = [this] {
        leftBar->SetActive(true);
        upBar->SetActive(true);
    };
    // Real time, so the bars also appear while game time stands still.
    After(kBarDelaySeconds, showBars, Clock::Real);
}

void HomeViewController::ActiveButtons() {
    const bool atHome = MonetizeManager::IsHomeScene();
    homeButton->SetActive(!atHome);
    collectionButton->SetActive(!atHome);
    // Only ever switched off here; away from home the button keeps the state it had.
    if (atHome) gearButton->SetActive(false);
    rebuildButton->SetActive(false);
    // The handle is tested first, so the button stays hidden when there is none, as it does in
    // review mode.
    skinShopButton->SetActive(FireBaseHandle::Instance() && !FireBaseHandle::IsReviewMode());

    const bool finding = IsOnFindMap();
    for (const auto& button : {spawnButton, flyBoostButton, findBoostButton}) button->SetActive(finding);
    progressFind->SetActive(finding);
    // Called only on a find map, since it uses the find manager without a check.
    if (finding) UpdateProgressFindMode();
}

void HomeViewController::ActiveDropButton(bool value) {
    dropButton->SetActive(value);
}

bool HomeViewController::IsDropButtonActive() const {
    return dropButton->IsActiveSelf();
}

Vec2 HomeViewController::GetScenePosCoin() const {
    // The centre of the coin icon, taken at depth 0 and turned into a pixel through the canvas.
    return Utilities::ConvertToScreenPoint(Vec3(ui::ScreenCentre(*_displayCoins->rectIcon), 0), currentCanvas.Get());
}

void HomeViewController::BackHome() {
    // Saving comes first, while the scene that is about to be replaced is still there.
    GameController::Instance()->SaveBeforeLeaving();
    MonetizeManager::Instance()->StopInterScript();
    scenes::Load(GameConstants::HOME_SCENE);
}

}  // namespace game
