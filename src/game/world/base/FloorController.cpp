/*
 * Holds the slots of one floor and moves their contents to and from the player's data, which has a
 * list for each of three floors. SetIDFloor must run first, since it collects the slots and sets
 * the floor id that loading uses; saving takes the index from its caller.
 */
#include "game/world/base/FloorController.h"

#include "engine/core/Random.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/world/base/SlotController.h"

namespace game {
namespace {

constexpr float kEmptyRivalSlots = 0.98f;

}  // namespace

void FloorController::SetIDFloor(int idBase, int idFloor) {
    _idFloor = idFloor;
    _slots = GetObject().GetAllInChildren<SlotController>();
    // Saved records refer to these positions, so reordering the slots in the hierarchy would move
    // saved brainrots.
    for (int id = 0; id < std::ssize(_slots); ++id) _slots[id]->SetIdSlot(idBase, idFloor, id);
}

void FloorController::LoadSlot() {
    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    const std::array saved{&data.DataSlots1(), &data.DataSlots2(), &data.DataSlots3()};
    if (_idFloor >= std::ssize(saved)) return;
    for (const SaveDataSlot& record : *saved[_idFloor]) {
        // Records for slots that the floor does not have are skipped, as GetSlot would throw on
        // them.
        if (record.IdSlot >= 0 && record.IdSlot < std::ssize(_slots)) GetSlot(record.IdSlot).LoadSlot(record);
    }
}

void FloorController::SaveDataSlots(int floorIndex) const {
    // The namespace is needed because the method of the same name hides the type.
    game::SaveDataSlots records;
    for (const auto& slot : _slots) {
        if (const auto record = slot->SaveSlot()) records.push_back(*record);
    }
    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    if (floorIndex == 0) data.SetDataSlots1(records);
    if (floorIndex == 1) data.SetDataSlots2(records);
    if (floorIndex == 2) data.SetDataSlots3(records);
}

void FloorController::RemoveBrainRoot() {
    for (const auto& slot : _slots) {
        if (slot->HaveBrainRoot()) slot->RemoveBrainRoot();
    }
}

void FloorController::SpawnBrainRootForFloorNpc() {
    for (const auto& slot : _slots) {
        // With an even spread from 0 to 1, about one empty slot in fifty is filled.
        if (!slot->HaveBrainRoot() && Rng().Value() > kEmptyRivalSlots) slot->SpawnBrainRootForSlotNpc();
    }
}

Object& FloorController::GetPointReviseCoin(int indexSlot) const {
    return GetSlot(indexSlot).GetPointReviseCoin();
}

}  // namespace game
