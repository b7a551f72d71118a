#pragma once

#include "content/world/Buildings.h"

// Layered rock, and what goes into it and across it. Cake and ice are made the same way.
namespace content {

/// The layers of a cliff, repeated from its foot up.
struct Strata {
    std::vector<Color> bands;
    Color top;
    float thickness = 8;  ///< Roughly, of one band.
};

/// An upright mass with a level top. One of its faces looks along +z.
struct Butte {
    Vec3 foot{};
    float radius = 10;  ///< From the middle of its top to a face.
    float height = 10;
    int sides = 8;
    float flare = 0;  ///< How much greater the radius is at its foot.

    Vec3 Top(float x = 0, float z = 0) const { return foot + Vec3(x, height, z); }
    /// On the top, `inset` from the edge that looks along `yaw`.
    Vec3 Rim(float yaw, float inset = 0) const { return Top() + YawDirection(yaw) * (radius - inset); }
    /// At the foot of the face that looks along `yaw`, facing away from it.
    Site Face(float yaw) const { return {foot + YawDirection(yaw) * (radius + flare), yaw}; }
    /// Its outline as one shape, in the colours and pattern of `look`.
    Shape Prism(Shape look) const;
};

void AddButte(MapBuilder& map, const Butte& butte, const Strata& strata);
/// A ladder, on a backing board, up a face of a butte without flare.
void AddButteLadder(MapBuilder& map, const Butte& butte, float yaw, Color board);

/// A row of buttes that overlap one another.
struct Cliff {
    Strata strata;
    float radius = 16;
    Vec2 heights{40, 60};  ///< The least and the greatest.
    float flare = 4;
};
void AddCliff(MapBuilder& map, Vec3 from, Vec3 to, const Cliff& cliff);
/// Level ground out to the horizon, with cliffs that hide the walls of `room` and reach a little way into it.
void AddValley(MapBuilder& map, const Bounds& room, const Shape& ground, const Cliff& cliff);

/// Tunnels under a flat roof that can be walked on.
struct Cave {
    static constexpr float kCell = 13, kHeadroom = 17, kHeight = 24;

    std::vector<std::string_view> plan;  ///< As a maze's, in square cells.
    Vec3 corner{};
    Shape walls, floor, roof;  ///< Colours and patterns.

    /// The middle of a cell's floor.
    Vec3 At(float column, float row) const { return corner + Vec3(column + 0.5f, 0, row + 0.5f) * kCell; }
};
std::map<char, std::vector<Vec3>> AddCave(MapBuilder& map, const Cave& cave);

/// A room without a door, to be hidden inside something larger. `inside` is its free space. Give it another builder
/// than that thing's, since scenery leaves out the floors that it has buried.
void AddChamber(MapBuilder& map, const Bounds& inside, const Shape& walls, const Shape& floor);

/// A box from one point to another, `section` wide and thick.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
/// A sagging bridge, 7 wide, whose hand ropes keep a walker on it.
void AddRopeBridge(MapBuilder& map, Vec3 from, Vec3 to, Color planks, Color rope);

}  // namespace content
