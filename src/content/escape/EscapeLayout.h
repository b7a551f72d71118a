#pragma once

#include "content/steal/StealLayout.h"
#include "game/data/Rarity.h"

/// The plan of the escape map: a beach with the bases, where those of the main map stand, and from it a lane that runs
/// out to sea along -z, through one zone for each rarity. The waves fill the lane, and nothing else.
namespace content::escape {

using steal::Area;
using steal::At;
using steal::kGateLine;
using steal::kGround;

using steal::kPlayerGate;
inline constexpr int kRivalBases = 2;

inline constexpr float kBeachHalfWidth = 118;
inline constexpr float kBeachBack = kGateLine + base::kDepth + 8;
inline constexpr float kLaneHalfWidth = 30;

/// Every zone but the last ends in a shelter on either side of the lane.
inline constexpr float kShelterLength = 26;
inline constexpr float kShelterDepth = 22;

/// Each is a longer dash between shelters than the one before. The first two suit the first speed; from the third on a
/// dash at that speed takes longer than the waves mostly leave, which is what makes speed worth buying.
inline constexpr std::array<float, game::kRarityCount> kZoneLengths{100, 110, 255, 285, 315, 345, 370, 400};

/// The z at which a zone begins; the first does at the beach.
constexpr float ZoneStart(int zone) {
    return zone == 0 ? 0 : ZoneStart(zone - 1) - kZoneLengths[zone - 1];
}
inline constexpr float kLaneEnd = ZoneStart(game::kRarityCount);

/// Where a zone's brainrots wait: halfway between the shelters.
inline Rect PoolArea(int zone) {
    const float middle = ZoneStart(zone) - (kZoneLengths[zone] - (zone == 0 ? 10 : kShelterLength)) / 2;
    const float reach = 20 + 4.f * zone;
    return Area(-24, middle - reach, 24, middle + reach);
}

/// All that can be reached.
inline const Bounds kRoom{At(-kBeachHalfWidth, kLaneEnd) - kUp * 20.f, At(kBeachHalfWidth, kBeachBack) + kUp * 110.f};

}  // namespace content::escape
