/*
 * Sets up the mode cards, orders them by their remote positions, and turns one press into a scene
 * load. OnClickPlay saves, selects the mode and applies its data before it starts Load, which
 * pauses, then fills the bar from the load's progress. `_isLoading` stays set from then on, so
 * later presses return at once.
 */
#include "game/modes/selection/UiPreGamePlay.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/core/GameModeManager.h"
#include "game/modes/selection/ModeData.h"
#include "game/modes/selection/UIGameMode.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/world/GameController.h"

namespace game {
namespace {

constexpr float kLoadDelaySeconds = 1;
/// In the order of `bgSprts`.
constexpr const char* kSelectEvents[] = {"select_mode_tsunami", "select_mode_dontwake", "select_mode_find"};

}  // namespace

void UiPreGamePlay::Start() {
    progressBar->SetActive(false);
    imageProgress->fillAmount = 0;
    for (const auto& card : minigames) card->Initialize();
    SortUIGameModesByHierarchy();
    if (soundBG) Sounds().PlayMusic(soundBG);
    bg->SetEnabled(!FireBaseHandle::IsReviewMode());
}

void UiPreGamePlay::SortUIGameModesByHierarchy() {
    const Ref<FireBaseHandle> remote = FireBaseHandle::Instance();
    if (!remote) return;
    // The sort is stable, so cards with equal remote positions keep the order they had.
    std::ranges::stable_sort(minigames, {}, [&remote](const Ref<UIGameMode>& card) {
        return remote->MinigameRemoteConfigs().GetMinigameRemoteConfig(card->gameMode).position;
    });
    for (size_t i = 0; i < minigames.size(); ++i) minigames[i]->GetObject().SetSiblingIndex(i);
}

void UiPreGamePlay::OnClickPlay(const std::string& sceneName) {
    if (_isLoading) return;
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Must come before ApplySelectedMode, after which the scene no longer owns the data that is
    // saved here.
    if (const auto controller = GameController::Instance()) controller->SaveGame();
    modes->SetGameModeSelected(sceneName);
    ApplySelectedMode();

    // One index serves both the background and the event: 0 for the escape mode, 1 for the main
    // mode, 2 for anything else.
    const size_t kind = modes->IsEscapeMode() ? 0 : modes->IsDontWeakMode() ? 1 : 2;
    bg->sprite = bgSprts[kind];
    TrackingHandle::SendEvent(kSelectEvents[kind]);

    _isLoading = true;
    progressBar->SetActive(true);
    StartRoutine(Load(sceneName));
    btns->SetActive(false);
    view->SetActive(false);
    // Another finger could still open the shop, which would now spend coins that are never saved.
    ui::CancelAll();
}

Routine UiPreGamePlay::Load(std::string sceneName) {
    co_await Seconds(kLoadDelaySeconds);
    const std::shared_ptr<SceneLoad> load = scenes::LoadAsync(sceneName);
    if (!load) co_return;
    while (!load->done) {
        // Progress is measured against kReady, so half of that value shows as 0.5, and reaching it
        // fills the bar and lets the scene activate.
        imageProgress->fillAmount = Clamp01(load->progress / SceneLoad::kReady);
        load->allowActivation = imageProgress->fillAmount >= 1;
        co_await NextFrame();
    }
}

}  // namespace game
