#pragma once

#include "game/world/Fwd.h"

namespace game {

class LazeLock;
class LockBaseButton;
class StairCheckUnlock;
class YellowSpotController;

/// One base of the row. Base 0 is the player's: only it follows the saved level, and only it is saved.
class BaseController : public Component {
public:
    Ref<ui::Text> YourBaseIcon;  ///< The marker over the player's base, on a canvas of its own.
    Ref<ui::Text> YourBaseText;  ///< The name.
    Ref<Object> upgradeButton;
    std::vector<Ref<StairCheckUnlock>> _stairs;
    Ref<Object> _doorPoint;
    Ref<LazeLock> _lazeLock;  ///< With the pad, absent on a base that cannot be locked.
    Ref<LockBaseButton> _lockBaseButton;
    std::vector<Ref<YellowSpotController>> _yellowSpotControllers;

    /// Applies the saved floors and basement, and lists the floors, closed ones included.
    void Init();
    void SetUpBase(int idBase);
    void UnlockFloor();
    void UnlockBasement();

    /// Raises the barrier and starts the pad's countdown, afresh if it is running.
    void NewLockBase();
    void NewUnlockBase();
    void ActiveLazeLock(bool active);

    void LoadSlot();
    /// Writes every floor and then the running mode's copy.
    void SaveDataSlots();
    void RemoveBrainRoot();
    void SpawnBrainRootForBaseNpc();

    /// Hides the marker.
    void ActiveText();
    /// Hides the upgrade button.
    void ActiveUpgradeButton() { upgradeButton->SetActive(false); }
    void SetNameBase(std::string name);
    Ref<Object> GetDoorPoint() const { return _doorPoint; }
    /// The slot that the tutorial uses on a floor.
    SlotController& GetSlot(int indexFloor) const;
    Object& GetPointReviseCoin(int indexFloor) const;

protected:
    void OnCreate() override { Init(); }
    void Start() override;

private:
    void InitListFloor();

    int _idBase = 0;
    std::vector<Ref<FloorController>> _floorControllers;
};

}  // namespace game
