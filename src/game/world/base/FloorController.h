#pragma once

#include "game/world/Fwd.h"

namespace game {

/// One floor of a base, open or not, with the slots under it in hierarchy order.
class FloorController : public Component {
public:
    /// Collects the slots and gives them their ids.
    void SetIDFloor(int idBase, int idFloor);
    /// Fills the slots from the player's data.
    void LoadSlot();
    void SaveDataSlots(int floorIndex) const;
    void RemoveBrainRoot();
    /// Fills a few of the empty slots at random.
    void SpawnBrainRootForFloorNpc();

    SlotController& GetSlot(int indexSlot) const { return *_slots.at(indexSlot); }
    Object& GetPointReviseCoin(int indexSlot) const;

private:
    int _idFloor = 0;
    std::vector<Ref<SlotController>> _slots;
};

}  // namespace game
