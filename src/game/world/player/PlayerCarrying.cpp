/*
 * Handles what the player carries, from pick-up to drop or delivery. `_kidNap` and
 * `_brainRootController` describe the load, and EndCarry clears both together with the slowdown
 * and the drop button. `stealBrainRot` and `IdBaseSteal` describe a robbery, which is tracked
 * apart from the load: a delivery closes it, a drop leaves it open. CheckKidNapBrainRot brings
 * this state back in line when the load vanishes or leaves the play area.
 */
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/Utilities.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/player/PlayerComponents.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

/// The share of the walking speed that is left under a brainrot of each rarity.
constexpr std::array<float, kRarityCount> raritySlowFactors{0.6f, 0.56f, 0.5f, 0.4f, 0.36f, 0.3f, 0.26f, 0.24f};

void ShowDropButton(bool shown) {
    if (const auto hud = GameSingleton::Instance()->homeViewController) hud->ActiveDropButton(shown);
}

}  // namespace

void ThirdPersonController::CatchBrainRoot(BrainRootController& brainrot) {
    Extensions::VibrateNormal();
    _playerSound->SoundCatchBrainrot();
    _brainRootController = brainrot;
    _kidNap = true;
    brainrot.RideOn(GetObject());
    // RobBrainRoot sets `stealBrainRot` before it calls here, so stolen loads slow the player
    // wherever they are picked up.
    if (_isDontWeakMode && (brainrot.InPlayArea || stealBrainRot)) {
        ApplyBrainrootSlow(brainrot.Config().RarityBrainRoot);
    }
    ShowDropButton(true);
    bus::Publish(Events::PlayerKidNapBrainRot{true});
    if (_isDontWeakMode && brainrot.InPlayArea) SpawnWarningCircle(Position());
    brainrot.SetSpawnType(BrainRootSpawnType::PlayArea);
    StealModeManager::Current()->AutoFindSlot();
}

void ThirdPersonController::RobBrainRoot(BrainRootController& brainrot, int robbedBase) {
    // Closes a robbery still open, so that its done event goes out with the old base before the
    // new number replaces it.
    EndRobbery();
    stealBrainRot = true;
    IdBaseSteal = robbedBase;
    CatchBrainRoot(brainrot);
    bus::Publish(Events::PlayerStealBrainRot{robbedBase});
}

void ThirdPersonController::EndRobbery() {
    // Clearing the flag while testing it lets callers call this freely: a second call publishes
    // nothing. The event carries the old base, and the field goes back to -1.
    if (!std::exchange(stealBrainRot, false)) return;
    bus::Publish(Events::PlayerStealBrainRotDone{std::exchange(IdBaseSteal, -1)});
}

void ThirdPersonController::DropBrainRoot() {
    if (!_kidNap) return;
    // EndCarry empties the member, so a copy is needed for the rest of the drop.
    const Ref<BrainRootController> brainrot = _brainRootController;
    EndCarry();
    if (brainrot) {
        const Ref<PlayAreaController> area = GameSingleton::Instance()->playAreaController;
        brainrot->FallFrom(GetObject(), area ? &area->GetObject() : nullptr);
        // The player is inside its box already, so no entry will offer the button.
        brainrot->ShowButton(*this);
    }
    if (!ServiceLocator::Resolve<PlayerDataController>().IsTutorialDone()) {
        bus::Publish(Events::OnPlayerInterruptedEvent{});
    }
    StealModeManager::Current()->AutoFindBrainrot();
}

BrainRootController* ThirdPersonController::DeliverBrainRoot() {
    // Taken before EndCarry clears the member. With empty hands the caller gets null and nothing
    // is marked as collected.
    BrainRootController* brainrot = _brainRootController.Get();
    if (!brainrot) return nullptr;
    EndCarry();
    EndRobbery();
    const BrainRootConfig& config = brainrot->Config();
    ServiceLocator::Resolve<BrainRootDataController>().SetBrainRotIsCollected(config.Source, config.ID);
    return brainrot;
}

void ThirdPersonController::EndCarry() {
    _kidNap = false;
    _brainRootController = nullptr;
    ResetMoveSpeed();
    ShowDropButton(false);
}

void ThirdPersonController::CheckKidNapBrainRot() {
    if (GameModeManager::Instance()->IsEscapeMode()) return;
    const bool inside = GetObject().LocalPosition().z <= zLimitPlayArea;
    // The load can be gone or inactive while `_kidNap` is still set. Ending the carry here means
    // that past this line a set `_kidNap` comes with an active brainrot, which the next block uses
    // without a check.
    if (_kidNap && !(_brainRootController && _brainRootController->IsActive())) EndCarry();

    const Ref<HomeViewController> hud = GameSingleton::Instance()->homeViewController;
    // The player has carried the load past `zLimitPlayArea`: it stops belonging to the play area
    // and no longer slows them, but they keep holding it.
    if (_kidNap && !inside && hud && hud->IsDropButtonActive()) {
        _brainRootController->StopCoroutine();
        _brainRootController->RemoveFromPlayArea();
        _brainRootController->InPlayArea = false;
        ResetMoveSpeed();
    }
    // Stores the new side and logs only when it has changed.
    if (std::exchange(_inPlayArea, inside) != inside) log::Info("InPlayArea: {}", inside ? "True" : "False");
}

void ThirdPersonController::ApplyBrainrootSlow(RarityBrainRoot rarity) {
    const auto index = static_cast<size_t>(rarity);
    isSlow = true;
    // Always worked out from the base speed, so repeated calls do not add up. The fourth rarity
    // leaves 0.4 of it, and a rarity beyond the table leaves it whole.
    moveSpeed = (index < raritySlowFactors.size() ? raritySlowFactors[index] : 1) * moveSpeedBase;
    log::Info("Move speed{}", moveSpeed);
}

void ThirdPersonController::ResetMoveSpeed() {
    // Matches the test in CatchBrainRoot: in other modes no slowdown was applied there, and
    // `moveSpeed` is left as it is.
    if (!_isDontWeakMode) return;
    isSlow = false;
    moveSpeed = moveSpeedBase;
}

void ThirdPersonController::SpawnWarningCircle(Vec3 worldPosition) {
    pool::Spawn(warningCircle, {.parent = &GetObject(), .position = worldPosition})
        .SetLocalPosition(kUp * warningYOffset)
        .SetLocalRotation(Euler(90, 0, 0));
}

void ThirdPersonController::PlayHeadVfx() {
    smokeHeadVfx->Play();
    _playerSound->SoundExplode();
}

}  // namespace game
