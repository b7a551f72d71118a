#pragma once

#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/GameTest.h"

namespace content {
class FindKit;
}

namespace test {

/// The real game with the moves of the find mode. No free gift interrupts it.
class FindTest : public GameTest {
protected:
    static constexpr const char* kReveal = "ShowBrainrotFindPopup";

    FindTest();

    /// Into map 1, 2 or 3, with its bots taken off it.
    void PlayMap(int mapIndex);
    /// In place of that map, a bare floor that is 200 across with the player in its middle.
    void PlayYard(int mapIndex, const std::function<void(content::FindKit&)>& furnish);
    static game::FindTheBrainrotManager& Manager() { return *game::FindTheBrainrotManager::Instance(); }

    /// Puts the player that far from a place toward `side`, with the camera looking at the place.
    void StandOff(Vec3 place, Vec3 side, float distance);
    /// Waits for the reveal, closes it and gives the name that it showed.
    std::string CloseReveal();
};

}  // namespace test
