#pragma once

#include "game/data/BrainRootConfig.h"
#include "game/world/base/SlotController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/GameTest.h"

namespace test {

/// The real game, with the moves of the modes that have a base.
class StealTest : public GameTest {
protected:
    /// As `Play`, with the rivals and the boss taken off the map.
    void PlayAlone(game::GameMode mode = game::GameMode::DontWakeBrainrot);
    /// Lets that much game time pass, closing the offers that open meanwhile.
    void WaitPastOffers(float seconds);

    /// Puts a free brainrot of the first normal kind of a rarity on the ground.
    game::BrainRootController& SpawnBrainrot(Vec3 place, game::RarityBrainRoot rarity = game::RarityBrainRoot::COMMON);
    /// Puts one of those into a slot.
    game::BrainRootController& Stock(game::SlotController& slot);
    /// Walks to a free brainrot and taps its button.
    void Steal(game::BrainRootController& brainrot);
    /// Walks through the gate with what is carried, and gives the slot that took it.
    game::SlotController& CarryHome();
    /// A slot of the player's base, eight to a floor.
    static game::SlotController& PlayerSlot(size_t index);
};

}  // namespace test
