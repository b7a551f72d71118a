#pragma once

#include "game/world/base/BaseController.h"

namespace game {

/// The parent of a scene's bases. When it starts it numbers them in hierarchy order, restores the player's slots, and
/// names and stocks the rivals' bases.
class BaseManager : public Component {
public:
    std::vector<std::string> _nameBase{"Core Haven", "Prime Base", "Iron Outpost", "Nexus Station"};

    // These are about the player's base.
    void SaveDataSlots() { PlayerBase().SaveDataSlots(); }
    void LoadSlot() { PlayerBase().LoadSlot(); }
    void RemoveBrainRoot() { PlayerBase().RemoveBrainRoot(); }
    void InitBaseForPlayer() { PlayerBase().Init(); }
    SlotController& GetTargetPoint() const { return PlayerBase().GetSlot(0); }
    Object& GetPointReviseCoin() const { return PlayerBase().GetPointReviseCoin(0); }

    Ref<Object> GetDoorPoint(int index) const { return _baseControllers.at(index)->GetDoorPoint(); }

    void InitList();
    void SetId();
    void SpawnBrainRootForBaseNpc();
    void SetNameBase();

protected:
    void Start() override;

private:
    BaseController& PlayerBase() const { return *_baseControllers.at(0); }

    std::vector<Ref<BaseController>> _baseControllers;
};

}  // namespace game
