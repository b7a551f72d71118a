#pragma once

#include "game/core/Singleton.h"
#include "game/world/Fwd.h"

namespace game {

/// Throws sprays of coins across the screen.
class CoinFxSpawner : public Singleton<CoinFxSpawner> {
public:
    /// Both points are pixels.
    void SpawnCoins(Vec2 scenePosStart, Vec2 scenePosEnd);
};

}  // namespace game
