#pragma once

#include "content/find/FindMapBuilder.h"

/// The plan of Toy Town: nine districts between four streets, as the player first sees them.
///
///               -z
///      farm   castle   fairground
///  +x  maze   square   gardens     -x
///      beach  harbour  railway
///               sea
namespace content::town {

inline constexpr float kEdge = 275;      ///< Of all that can be reached, from the middle of the square.
inline constexpr float kInnerKerb = 85;  ///< The streets lie between the kerbs.
inline constexpr float kOuterKerb = 105;
inline constexpr float kShore = 190;  ///< The z at which the sea begins.
inline constexpr float kSeaLevel = -1.2f;
inline constexpr float kSeaBed = -2.4f;       ///< The sea is waded, so nobody drowns.
inline constexpr float kHouseRidge = 16.55f;  ///< The height of the scenery's house, at scale 1.
inline const Bounds kRoom{{-kEdge, -20, -kEdge}, {kEdge, 125, kEdge}};

/// The town's box of paints.
inline constexpr Color kRed = Color::Hex(0xff4d57), kOrange = Color::Hex(0xff9330), kYellow = Color::Hex(0xffd23a),
                       kGreen = Color::Hex(0x3fc85a), kTeal = Color::Hex(0x22c4b4), kBlue = Color::Hex(0x359bf5),
                       kPurple = Color::Hex(0x9d66f5), kPink = Color::Hex(0xff74b8), kCream = Color::Hex(0xfff3d8),
                       kWood = Color::Hex(0xc88a4c), kStone = Color::Hex(0xc3cbe0), kSlate = Color::Hex(0x4d5478),
                       kSand = Color::Hex(0xffe3a0), kWater = Color::Hex(0x3fc0f5);

/// The colours of the rainbow, round and round.
Color Paint(int index);
Color Pale(Color color);

/// What the town's districts are built with.
class Town : public FindMapBuilder {
public:
    explicit Town(FindKit& fittings) : FindMapBuilder(fittings, "ToyTown") {}

    void Hedge(const Site& site, Vec3 foot, Vec3 size);
};

void AddLand(Town& town);
void AddSquare(Town& town);
void AddStreets(Town& town);
void AddCastle(Town& town);
void AddFarm(Town& town);
void AddPark(Town& town);
void AddGardens(Town& town);
void AddFairground(Town& town);
void AddRailway(Town& town);
void AddHarbour(Town& town);
void AddBeach(Town& town);
void AddSky(Town& town);

}  // namespace content::town
