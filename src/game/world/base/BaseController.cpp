/*
 * Runs one base of the row: shows its opened floors and basement, raises and lowers the laser
 * lock, and passes slot work on to its floors. Init lists the floors and SetUpBase then numbers
 * them, which loading and saving rely on. Events trigger the unlocking and locking, and their
 * handlers return early unless the base id is 0.
 */
#include "game/world/base/BaseController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/world/base/BaseDefences.h"
#include "game/world/base/BaseUnlocks.h"
#include "game/world/base/FloorController.h"

namespace game {
namespace {

// Slot indexes start at 0, so this is the fourth slot of a floor.
constexpr int kTutorialSlot = 3;

}  // namespace

void BaseController::Init() {
    UnlockFloor();
    UnlockBasement();
    InitListFloor();
}

void BaseController::InitListFloor() {
    // UnlockFloor may just have switched upper floors off. Leaving them out would shorten the
    // list, and their slots would get no ids and not be loaded or saved.
    _floorControllers = GetObject().GetAllInChildren<FloorController>(Inactive::Include);
}

void BaseController::Start() {
    Subscribe<Events::UnlockFloorEvent>([this] { UnlockFloor(); });
    Subscribe<Events::UnlockTunnelEvent>([this] { UnlockBasement(); });
    Subscribe<Events::LockBaseEvent>([this] { NewLockBase(); });
    Subscribe<Events::UnLockBaseEvent>([this] { NewUnlockBase(); });
    NewUnlockBase();
}

void BaseController::SetUpBase(int idBase) {
    _idBase = idBase;
    // The ids are positions in the list, so Init must have run before. They are kept in the floors
    // themselves and survive a later Init that rebuilds the list.
    for (int id = 0; id < std::ssize(_floorControllers); ++id) _floorControllers[id]->SetIDFloor(idBase, id);
    for (const auto& stair : _stairs) stair->SetIdBase(idBase);
    for (const auto& spot : _yellowSpotControllers) spot->SetIdBase(idBase);
}

void BaseController::UnlockFloor() {
    auto* floors = Get<BaseUnlockFloor>();
    if (_idBase == 0 && floors) floors->UnlockFloor(ServiceLocator::Resolve<PlayerDataController>().LevelBase());
}

void BaseController::UnlockBasement() {
    auto* basement = Get<BaseUnlockBasement>();
    if (_idBase != 0 || !basement) return;
    basement->UnlockBasement(ServiceLocator::Resolve<PlayerDataController>().UnlockTunnel());
}

void BaseController::NewLockBase() {
    // The barrier stands for the pad too: _lockBaseButton is used below without a check of its
    // own, so a base needs both or neither.
    if (_idBase != 0 || !_lazeLock) return;
    ActiveLazeLock(true);
    _lockBaseButton->LockBase();
}

void BaseController::NewUnlockBase() {
    if (_idBase != 0 || !_lazeLock) return;
    ActiveLazeLock(false);
    // When the pad ends the lock, its count is already at 0, so the caption shows. While seconds
    // are left, SetContentText keeps showing those instead.
    _lockBaseButton->SetContentText(LockBaseButton::kCaption);
}

void BaseController::ActiveLazeLock(bool active) {
    _lazeLock->SetActive(active);
    _lazeLock->ActiveLazeLock(active);
}

void BaseController::LoadSlot() {
    for (const auto& floor : _floorControllers) floor->LoadSlot();
}

void BaseController::SaveDataSlots() {
    for (int id = 0; id < std::ssize(_floorControllers); ++id) _floorControllers[id]->SaveDataSlots(id);
    ServiceLocator::Resolve<PlayerDataController>().SaveSlotDataWithMode(GameModeManager::Instance()->gameModeSelected);
}

void BaseController::RemoveBrainRoot() {
    for (const auto& floor : _floorControllers) floor->RemoveBrainRoot();
}

void BaseController::SpawnBrainRootForBaseNpc() {
    for (const auto& floor : _floorControllers) {
        // Closed floors of a rival stay empty.
        if (floor->IsActive()) floor->SpawnBrainRootForFloorNpc();
    }
}

void BaseController::ActiveText() {
    YourBaseIcon->GetObject().GetInParents<ui::Canvas>()->SetActive(false);
}

void BaseController::SetNameBase(std::string name) {
    YourBaseText->text = std::move(name);
}

SlotController& BaseController::GetSlot(int indexFloor) const {
    // Both lookups use at(), so a floor or slot that does not exist throws.
    return _floorControllers.at(indexFloor)->GetSlot(kTutorialSlot);
}

Object& BaseController::GetPointReviseCoin(int indexFloor) const {
    return _floorControllers.at(indexFloor)->GetPointReviseCoin(kTutorialSlot);
}

}  // namespace game
