#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "content/world/MapBuilder.h"

// Pieces that the player walks into and climbs on.
namespace content {

/// A place and a heading, for laying out a thing in its own terms: it faces +z, and its origin is on the ground.
struct Site {
    Vec3 origin{};
    float yaw = 0;

    Vec3 At(float x, float y, float z) const { return origin + Euler(0, yaw, 0) * Vec3(x, y, z); }
    /// Another site, given in this one's terms.
    Site Moved(Vec3 offset, float turn = 0) const { return {At(offset.x, offset.y, offset.z), yaw + turn}; }
    /// A shape that was given in this site's terms.
    Shape Place(Shape shape) const;
};

struct Building {
    enum class Roof {
        Terrace,  ///< Flat at the height of the walls, inside a rim that is one step high.
        Hipped,   ///< Slopes that can be walked up, to a small flat top.
    };
    enum class Doors { Shut, Front, FrontAndBack };  ///< With an open door it has a room inside.

    Vec3 size{32, 18, 26};  ///< Of the walls, outside.
    Color wall = Color::Hex(0xfff0cc);
    Color trim = Color::Hex(0xf04e45);  ///< Roof, door, awnings and signboard.
    Pattern pattern = Pattern::Bricks;
    Roof roof = Roof::Terrace;
    Doors doors = Doors::Shut;
    Vec2 doorway{10, 12};  ///< Width and height of an open door, which is in the middle of its wall.
    std::string sign;      ///< Written over the front door.
    bool awnings = false;
    bool windows = true;

    /// The height of the roof's level part.
    float Top() const;
};
/// It is seen through while it stands in the way, and the camera looks through it rather than come down near the
/// player. `dress` adds to `house` what goes with it in that.
void AddBuilding(MapBuilder& map, const Site& site, const Building& building,
                 const std::function<void(MapBuilder& house)>& dress = {});
/// A ladder up the back (`side` 180) or a flank (90 or -90) of a building with a terrace.
void AddRoofLadder(MapBuilder& map, const Site& site, const Building& building, float side, float along = 0);

/// A lettered board, a quarter as high as it is wide, that is centred on the site and read from its front. Its
/// lettering goes with the board's hole where `map` lays what is seen through.
void AddSignboard(MapBuilder& map, const Site& site, const std::string& text, float width, Color color);

/// A solid slab with the middle of its top at `top`, on a post that goes down to `footHeight` if that is given.
void AddPlatform(MapBuilder& map, Vec3 top, Vec2 size, Color color, std::optional<float> footHeight = {});

struct Maze {
    /// Rows run along +x and follow one another along +z. '#' is a wall and a space is a path; any other character is a
    /// path whose place is wanted.
    std::vector<std::string_view> plan;
    Vec3 corner{};       ///< At the foot of the first character, on its outside.
    Vec2 widths{4, 14};  ///< Of the even rows and columns, which hold the walls, and of the odd ones.
    float height = 10;
    Shape look;  ///< Colours and pattern of the walls.
};
/// Each wall is seen through while it stands in the way, and the camera looks through it rather than come down on the
/// player. Returns the middles of the marked cells, by their character.
std::map<char, std::vector<Vec3>> AddMaze(MapBuilder& map, const Maze& maze);

}  // namespace content
