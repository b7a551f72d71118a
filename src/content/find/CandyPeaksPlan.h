#pragma once

#include "content/find/FindMapBuilder.h"
#include "content/find/Landforms.h"

/// The plan of Candy Peaks, as the player first sees it: everything lies around the cake.
///
///                    -z
///      ice cave   presents   floating sweets
///  +x  lake         cake     lollipop wood     -x
///      train      village    chocolate maze
namespace content::candy {

inline const Bounds kRoom{{-175, -20, -175}, {175, 125, 175}};
inline const Vec3 kStart{0, 0, 138};

inline constexpr Color kSnow = Color::Hex(0xf4f9ff), kIcing = Color::Hex(0xfff8fb), kPink = Color::Hex(0xff8cc6),
                       kJam = Color::Hex(0xf0325c), kMint = Color::Hex(0x62e3b4), kLemon = Color::Hex(0xffe04f),
                       kBerry = Color::Hex(0xa67cff), kSkyBlue = Color::Hex(0x58c2ff), kWafer = Color::Hex(0xf2b560),
                       kGinger = Color::Hex(0xc47b3a), kChocolate = Color::Hex(0x74412a);

/// The colours of sweets, round and round.
inline Color Flavour(int index) {
    constexpr Color kFlavours[] = {kPink, kMint, kLemon, kBerry, kSkyBlue, kJam};
    return kFlavours[index % std::size(kFlavours)];
}

void AddVillage(FindMapBuilder& land);
void AddCake(FindMapBuilder& land);
void AddFloatingSweets(FindMapBuilder& land);
void AddLake(FindMapBuilder& land);
void AddGlacier(FindMapBuilder& land);
void AddLollipopWood(FindMapBuilder& land);
void AddChocolateMaze(FindMapBuilder& land);
void AddPresents(FindMapBuilder& land);

}  // namespace content::candy
