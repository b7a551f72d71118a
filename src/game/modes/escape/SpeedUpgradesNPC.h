#pragma once

#include "game/modes/find/QuestNPC.h"

namespace game {

/// The speed seller, who opens the shop once for each visit to the trigger around him. He is not tapped.
class SpeedUpgradesNPC : public QuestNPC {
public:
    bool inArea = false;  ///< Stays set for a second after the player has left.

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void CheckTap(Vec2) override {}

private:
    Handle _leaving;
};

}  // namespace game
