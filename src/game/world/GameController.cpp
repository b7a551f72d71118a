/*
 * Sets up a scene's player and keeps the coin balance while the scene runs. `OnCreate` loads the
 * balance, remembers whose data is live, and spawns the body with its skin; `Start` then sets the
 * timed offers going. Payments pass through `TrySpend` to `AddCoins`, which announces the new
 * balance on the bus. Nothing there writes to the player data: that waits for a save, which first
 * checks that the remembered mode is still the live one.
 */
#include "game/world/GameController.h"
#include "game/screens/defence/DefencePopups.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/Animator.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/Popups.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MonetizeManager.h"
#include "game/world/base/BaseManager.h"
#include "game/world/controls/CameraLook.h"
#include "game/world/controls/UICanvasControllerInput.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/PlayerRagdollController.h"
#include "game/world/player/PlayerUseGear.h"
#include "game/world/player/RunkitInputs.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr int kReviewSkinId = 12;
constexpr float kLowestGroundFloor = 1, kHighestGroundFloor = 6;

}  // namespace

int64_t SaturatingSum(int64_t value, long double addend) {
    using Limits = std::numeric_limits<int64_t>;
    // NaN has to be caught here, because `clamp` would let it through and its conversion to an
    // integer is undefined.
    if (std::isnan(addend)) return value;
    // The fraction is cut toward zero before adding: 10 and 2.9 give 12, 10 and -2.9 give 8.
    return static_cast<int64_t>(std::clamp<long double>(value + std::trunc(addend), Limits::min(), Limits::max()));
}

void GameController::OnCreate() {
    Singleton::OnCreate();
    // An object that is not the instance stops here, so it spawns no second player.
    if (!IsInstance()) return;
    const auto& data = ServiceLocator::Resolve<PlayerDataController>();
    coins = data.Coins();
    // Recorded once and compared later in `OwnsLiveData`, so that this scene's balance is not
    // written over another mode's data.
    _dataMode = data.LiveMode();
    SpawnPlayer();
}

void GameController::Start() {
    if (soundBG) Sounds().PlayMusic(soundBG);
    // On the home scene and on find maps neither offer counts down.
    if (!MonetizeManager::IsHomeScene() && !GameModeManager::Instance()->IsFindMode()) {
        _timeCountUseProtectPopup = FireBaseHandle::Switches().time_show_free_gift_popup_dont_weak_mode;
        Repeat(1, 1, [this] { CountDownActivePopupProtect(); });
        ResetTimeCountAdsBreakPopup();
        Repeat(1, 1, [this] { CountDownActivePopupAdsBreak(); });
        Subscribe<Events::ResetTimeCountAdsBreakEvent>([this] { ResetTimeCountAdsBreakPopup(); });
    }
    if (FireBaseHandle::IsReviewMode()) {
        auto& skins = ServiceLocator::Resolve<SkinShopDataController>();
        skins.OnUnlockNewSkinShop(kReviewSkinId);
        skins.SetIdSelectedSkinShop(kReviewSkinId - 1);
    }
}

void GameController::OnPause(bool paused) {
    log::Info("The app has {} the foreground", paused ? "left" : "returned to");
    if (paused) SaveGame();
}

void GameController::AddCoins(long double amount, float multiplier) {
    // A float holds whole numbers exactly only up to 16,777,216, so the plain case skips it;
    // otherwise large prices and balances would be off by some coins.
    const long double product = multiplier == 1 ? amount : static_cast<float>(amount) * multiplier;
    // A loss larger than the balance stops at 0: 30 coins and an amount of -50 leave 0, not -20.
    coins = multiplier > 0 ? std::max<int64_t>(SaturatingSum(coins, product), 0) : 0;
    bus::Publish(Events::UpdateCoinEvent{coins});
}

bool GameController::TrySpend(int64_t price, const std::string& refusal) {
    // A price equal to the balance is accepted and leaves 0.
    if (coins < price) {
        ShowToast(refusal);
        return false;
    }
    AddCoins(-price, 1);
    return true;
}

bool GameController::OwnsLiveData() const {
    return ServiceLocator::Resolve<PlayerDataController>().LiveMode() == _dataMode;
}

void GameController::SaveGame() {
    if (!OwnsLiveData()) return;
    SaveCurrentcy();
    const Ref<BaseManager> bases = GameSingleton::Instance()->baseManager;
    // The slots are written only where a base manager exists and the scene is not the home scene;
    // the balance has been stored by then either way.
    if (bases && !MonetizeManager::IsHomeScene()) bases->SaveDataSlots();
}

void GameController::SaveBeforeLeaving() {
    if (!GameModeManager::Instance()->IsFindMode()) SaveGame();
}

void GameController::SaveCurrentcy() {
    // Tested again because this method is public and can be called without `SaveGame`.
    if (OwnsLiveData()) ServiceLocator::Resolve<PlayerDataController>().SetCoins(coins);
}

void GameController::SpawnPlayer() {
    player = pool::Spawn(originPlayer, {.position = playerPositionBegin, .rotation = Euler(0, kStartYaw, 0)});
    PutOnSkin();
    log::Info("SpawnPlayerset player");
    // Listeners receive the body before `FitSkin` has run, so they cannot yet count on the skin's
    // animator or ragdoll being attached.
    bus::Publish(Events::UpdateNewPlayerForGamePlayEvent{player->Require<ThirdPersonController>()});
    FitSkin();
    InitForPlayer(player.Get());
}

void GameController::PutOnSkin() {
    const auto& skins = ServiceLocator::Resolve<SkinShopDataController>();
    skin = pool::Spawn(skins.GetSkinShopDatas().at(skins.GetIdSelectedSkinShop()).prefab, {.parent = player.Get()});
    skin->SetLocalPosition({}).SetLocalRotation(kNoRotation);
}

// Needs both `player` and `skin` in place. An animator and a ragdoll are required of a skin, while
// gear is optional; where there is gear, its wing anchor is handed over before the selected gear
// is activated.
void GameController::FitSkin() {
    auto& controller = player->Require<ThirdPersonController>();
    controller.SetAnimator(skin->Require<Animator>());
    auto* gear = skin->Get<PlayerUseGear>();
    if (gear) controller.SetUpWingParent(*gear);
    log::Info("SpawnPlayerset gear for player");
    if (gear) gear->ActivateGear(ServiceLocator::Resolve<GearDataController>().GetIdSelectedGear());
    auto& ragdoll = skin->Require<PlayerRagdollController>();
    controller.SetRagDoll(ragdoll);
    ragdoll.SetCharacterRoot(*player);
    log::Info("SpawnPlayerset gear for player done");
}

void GameController::InitForPlayer(Object* body) {
    // Each of the three receivers is optional, so a scene may leave out the camera, the touch
    // controls or the control switcher.
    if (!body) return;
    log::Info("SpawnPlayerinit for player");
    if (cameraLook) cameraLook->target = body->Require<PlayerGetTargetCamera>().TargetCamera();
    if (uiCanvasControllerInput) uiCanvasControllerInput->SetRunkitInputs(body->Require<RunkitInputs>());
    if (mobileDisableAutoSwitchControls) mobileDisableAutoSwitchControls->SetPlayerInput(body->Require<PlayerInput>());
    log::Info("SpawnPlayerinit for player done");
}

void GameController::ChangeSkinPlayer() {
    Guarded([this] {
        // The old skin's ragdoll would have ended the stun.
        auto& controller = player->Require<ThirdPersonController>();
        if (controller.IsStunned()) controller.EndStun();
        // From here until `FitSkin` returns, the body still refers to parts of the despawned skin,
        // so these three steps belong together.
        pool::Despawn(*skin);
        PutOnSkin();
        FitSkin();
    });
}

void GameController::ResetPositionPlayer() {
    const float height = player->LocalPosition().y;
    // Both bounds count as on the ground floor. The start pose, at height 4.9, lies between them.
    if (height >= kLowestGroundFloor && height <= kHighestGroundFloor) return;
    // Switched off and on again, so that it keeps no speed or footing from where it was.
    auto& controller = player->Require<CharacterController>();
    controller.SetEnabled(false);
    player->SetPosition(playerPositionBegin).SetYaw(kStartYaw);
    controller.SetEnabled(true);
}

void GameController::CountDownActivePopupProtect() {
    if (_timeCountUseProtectPopup > 0) --_timeCountUseProtectPopup;
}

void GameController::ActivePopupProtect() {
    if (_timeCountUseProtectPopup > 0) return;
    // Restarted before the popup opens, so a further call has to wait out the full time even if no
    // popup came up.
    _timeCountUseProtectPopup = FireBaseHandle::Switches().time_show_free_gift_popup_dont_weak_mode;
    Guarded([] {
        if (auto* popup = OpenPopup<ProtectPopup>()) popup->SetTime(kOfferedShieldSeconds);
    });
}

void GameController::CountDownActivePopupAdsBreak() {
    // -1 is a resting state that lasts until a reset. Starting from 2, the ticks give 1, 0 and -1,
    // and the third one opens the popup.
    if (_timeCountAdsBreakPopup < 0) return;
    if (--_timeCountAdsBreakPopup < 0) OpenPopup(GameConstants::POPUP_ADS_BONUS_TIME_NAME);
}

void GameController::ResetTimeCountAdsBreakPopup() {
    _timeCountAdsBreakPopup = FireBaseHandle::Switches().time_show_online_time_reward_popup;
}

std::vector<const LevelBrainRootData*> GameController::GetLevelBrainrotDataBySource(BrainRootSource source) {
    std::vector<const LevelBrainRootData*> tables;
    if (std::ranges::count(kTabledSources, source) == 0) return tables;
    for (const auto& config : ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsBySource(source)) {
        // These point into the configs rather than at copies, so a caller must not keep them
        // longer than the configs live.
        tables.push_back(&config.levelConfigs);
    }
    return tables;
}

int GameController::LimitOfDataLevel(BrainRootSource source, int idBrainrot) {
    // Ids start at 1, so id 1 reads entry 0. An id of 0, one past the end, or a source without
    // tables makes `at` throw.
    return GetLevelBrainrotDataBySource(source).at(idBrainrot - 1)->MaxLevel();
}

}  // namespace game
