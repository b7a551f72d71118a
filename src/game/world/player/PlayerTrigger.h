#pragma once

#include "game/world/Fwd.h"

namespace game {

/// The player whom this collider belongs to; null for anyone else.
ThirdPersonController* PlayerOf(const Collider& collider);

/// Base of the trigger volumes that react to the player coming and going, and to nobody else.
class PlayerTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnPlayerEnter(ThirdPersonController& player) = 0;
    virtual void OnPlayerExit() = 0;
};

/// Shows a panel while the player stands in the trigger.
class ColliderWithPlayer : public PlayerTrigger {
public:
    Ref<Object> uiCanvas;

protected:
    void Start() override { uiCanvas->SetActive(false); }
    void OnPlayerEnter(ThirdPersonController&) override { uiCanvas->SetActive(true); }
    void OnPlayerExit() override { uiCanvas->SetActive(false); }
};

}  // namespace game
