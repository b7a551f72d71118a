#pragma once

namespace game {

/// One level of the rebuild, which trades the base for a higher income.
struct RebuildConfig {
    int level = 1;
    float multiplier = 1;   ///< Scales incomes and sales while the player is at this level.
    int moneyReceived = 0;  ///< Granted by the rebuild that reaches this level.
    int limit = 0;          ///< Coins needed to leave this level.
};

}  // namespace game
