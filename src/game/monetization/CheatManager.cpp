/*
 * Reveals the debug panel once the remote services are up, and carries out its actions on the
 * coins, the no-ads setting and the home view. Start runs Reveal, which hides the panel and the
 * artwork, waits for FireBaseHandle, then reads the switches a single time.
 */
#include "game/monetization/CheatManager.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Element.h"
#include "game/core/GameSingleton.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/GameController.h"

namespace game {
namespace {

constexpr int kCheatCoins = 10'000'000;
constexpr float kRemoteValuesWait = 0.5f;
constexpr float kArtworkFadeSeconds = 0.2f;

}  // namespace

void CheatManager::Start() {
    StartRoutine(Reveal());
}

Routine CheatManager::Reveal() {
    cheatObj->SetActive(false);
    if (loadingCvs) loadingCvs->alpha = 0;
    co_await Until(&FireBaseHandle::IsUp);
    // IsUp turns true once the remote fetch has been requested, not when its values have arrived,
    // so this pause gives them time; values that come later leave the panel as it is.
    co_await Seconds(kRemoteValuesWait);
    cheatObj->SetActive(FireBaseHandle::Switches().enableCheat);
    if (!loadingCvs || FireBaseHandle::IsReviewMode()) co_return;
    Tween(*loadingCvs, kArtworkFadeSeconds, [group = loadingCvs](float t) { group->alpha = t; });
}

void CheatManager::AddMoreCoin() {
    const Ref<GameController> controller = GameController::Instance();
    if (!controller) return;  // The loading scene has no balance.
    controller->AddCoins(kCheatCoins, 1);
    controller->SaveCurrentcy();
    log::Info("Add more coin!");
}

void CheatManager::SetHomeViewActive(bool active) {
    // Does nothing in a scene that has no home view.
    if (const Ref<HomeViewController> view = GameSingleton::Instance()->homeViewController) view->SetActive(active);
}

void CheatManager::RemoveAds() {
    Extensions::SetRemoveAds(true);
}

// Undoes RemoveAds by clearing the stored setting.
void CheatManager::RestorePurchases() {
    Extensions::SetRemoveAds(false);
}

}  // namespace game
