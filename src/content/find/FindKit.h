#pragma once

#include <string>
#include <vector>

#include "content/world/MapBuilder.h"

namespace game {
class FindTheBrainrotManager;
}

namespace content {

/// A pad that takes whoever taps it to a hidden place. The way back is the button bar's respawn button.
struct HiddenPlace {
    std::string name;    ///< "Secret Attic": on the pad's sign, and in the analytics event.
    Vec3 pad{};          ///< 8 across.
    Vec3 destination{};  ///< On the floor of the place.
    Bounds room;         ///< The whole place, which becomes its "HideBox".
};

/// A keypad on a stand, 8 wide, 14.5 high and 2 deep, with a counter 5.5 deep before it, and the door that its code
/// opens. The kit draws both; the map builds the vault and leaves the opening.
struct Vault {
    Vec3 keypad{};
    float yaw = 0;  ///< Where keypad and door face. Leave 24 free in front of the keypad, for the camera.
    Vec3 door{};    ///< The middle of its sill.
    Vec2 doorSize{10, 10};
    std::string code = "5392";
};

/// Furnishes a find map. Positions are on the ground, and a thing faces along its `yaw` (0 is +z, 90 is +x). The kit
/// chooses the prizes. What is tapped must be within about 10 of the player, so give it level ground around it.
///
///     FindKit kit(2, {0, 0, 80});
///     MapBuilder map(Object::Create("Canyon"));
///     ...
///     kit.Marker({12, 0, 40}, 180);
///     map.Enclose(room);
///     kit.Finish(room);
class FindKit {
public:
    static constexpr int kMostGachaBoxes = 3;

    /// Begins map 1, 2 or 3 with its manager, camera, controls and music. The player starts facing -z.
    FindKit(int mapIndex, Vec3 start);

    /// Starts the camera nearly level, so that a tall landmark is in view.
    void LookUpAtStart(float pitch = 9);

    /// A place for one brainrot, which needs a free space 4 across and 6 high and is found from 4.5 away, through walls
    /// too. Map 1 takes 172 of them, the others 30.
    void Marker(Vec3 position, float yaw = 0);
    /// Map 1's belt, level, 10 wide, 1 high and 60 to 120 long, with a hood of 14 x 12 x 12 over each end.
    void Conveyor(Vec3 from, Vec3 to);

    void Teacher(Vec3 position, float yaw);
    void Worker(Vec3 position, float yaw);
    /// The statue, 7 across and 14 high with its plaque, of the brainrot whose name the worker asks for.
    void Exhibit(Vec3 position, float yaw);
    /// 9 across.
    void GachaBox(Vec3 position, float yaw = 0);
    void Teleport(const HiddenPlace& place);
    void Keypad(const Vault& vault);
    /// A board on posts, 10 wide and 9 high, with up to three short lines: "Vault code\n5 3 _ _".
    void ClueSign(Vec3 position, float yaw, const std::string& text);

    /// The waypoints must be joined by walkable ground, and far from the start: a bot chases whoever is within 10.
    void Bot(const std::vector<Vec3>& waypoints);
    /// 7 across.
    void SkinStatue(Vec3 position, float yaw);
    /// A portal to another find map, 11 wide and 17 high.
    void ModeGate(Vec3 position, float yaw, int mapIndex);

    /// Last of all: bakes the navigation mesh within `room`.
    void Finish(const Bounds& room);

private:
    game::FindTheBrainrotManager& _manager;
    Object& _markers;
    MapBuilder _fittings;
    int _gachaBoxes = 0;
    int _bots = 0;
};

}  // namespace content
