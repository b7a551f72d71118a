#pragma once

#include "content/find/FindMapBuilder.h"
#include "content/find/Landforms.h"

/// The plan of Dusty Canyon, as the player first sees it.
///
///                   -z
///       ruins     pyramid     boneyard
///  +x   mesas   twin mesas    mine       -x
///       oasis     street      wagons
namespace content::canyon {

inline const Bounds kRoom{{-175, -20, -175}, {175, 110, 175}};
inline const Vec3 kStart{0, 0, 136};

inline constexpr Color kSand = Color::Hex(0xf7cf85), kTrail = Color::Hex(0xe8a862), kWood = Color::Hex(0xb9783f),
                       kDarkWood = Color::Hex(0x7a4a2b), kCanvas = Color::Hex(0xfff1d6), kIron = Color::Hex(0x596080),
                       kGold = Color::Hex(0xffcf2e), kTurquoise = Color::Hex(0x22c2b8), kRed = Color::Hex(0xe8483c);
inline const Strata kRedRock{{Color::Hex(0xc9562f), Color::Hex(0xe9823f), Color::Hex(0xf7bd7c), Color::Hex(0xdc6a36)},
                             Color::Hex(0xf2ad62)};

void AddStreet(FindMapBuilder& land);
void AddOutskirts(FindMapBuilder& land);
void AddMesas(FindMapBuilder& land);
void AddMine(FindMapBuilder& land);
void AddOasis(FindMapBuilder& land);
void AddBoneyard(FindMapBuilder& land);
void AddPyramid(FindMapBuilder& land);
void AddRuins(FindMapBuilder& land);

}  // namespace content::canyon
