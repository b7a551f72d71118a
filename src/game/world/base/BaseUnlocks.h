#pragma once

#include "game/world/player/PlayerTrigger.h"

// The parts of the player's base that open as it grows, and the offers to open them.
namespace game {

/// Shows as many floors as the base's level, and a door across the stairs to the next.
class BaseUnlockFloor : public Component {
public:
    std::array<Ref<Object>, 3> _floors;
    Ref<Object> doorFloor2, doorFloor3;

    /// A level outside 1 to 3 changes nothing.
    void UnlockFloor(int levelBase);
    void UnlockFloor2() { UnlockFloor(2); }
    void UnlockFloor3() { UnlockFloor(3); }
};

class BaseUnlockBasement : public Component {
public:
    Ref<Object> doorBasement;

    void UnlockBasement(bool value) { doorBasement->SetActive(!value); }
};

/// A button in the world that is hidden until it is offered.
class UnlockOffer : public Component {
public:
    Ref<ui::Canvas> UICanvasButton;
    Ref<ui::Button> unlockButton;

    void SetIdBase(int idBase) { _idBase = idBase; }
    void HideButton();

protected:
    void Start() override { HideButton(); }

    int _idBase = 0;
};

/// Offers the next floor to the owner of the base.
class StairCheckUnlock : public UnlockOffer {
public:
    int idStair = -1;  ///< 1 leads to floor 2 and 2 to floor 3; -1 offers nothing.

    void ShowButton(const ThirdPersonController& player);

protected:
    void Start() override;

private:
    void AskToUnlock();
};

class StairColliderPlayer : public PlayerTrigger {
public:
    Ref<StairCheckUnlock> stairCheckUnlock;

protected:
    void OnPlayerEnter(ThirdPersonController& player) override;
    void OnPlayerExit() override;
};

/// The basement is not for sale, so its button is never shown.
class UnlockBasement : public UnlockOffer {
public:
    void ShowButton(const ThirdPersonController& /*player*/) {}
};

class DoorColliderPlayer : public PlayerTrigger {
public:
    Ref<UnlockBasement> _unlockBasement;

protected:
    void OnPlayerEnter(ThirdPersonController& player) override { _unlockBasement->ShowButton(player); }
    void OnPlayerExit() override { _unlockBasement->HideButton(); }
};

/// A button that opens the second floor for nothing.
class UpgradeBaseController : public Component {
public:
    Ref<ui::Button> unlockButton;

protected:
    void Start() override;

private:
    void OnClick();
};

}  // namespace game
